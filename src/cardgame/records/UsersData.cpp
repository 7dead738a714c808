/*
 * Builds one record per child of the users composite, passing null for non-composites.
 */
#include "cardgame/records/UsersData.h"

UsersData::UsersData(const CompositeParam& compositeParam) {
    Users.reserve(compositeParam.Params().size());
    for (const auto& child : compositeParam.Params())
        Users.emplace_back(dynamic_cast<const CompositeParam*>(child.get()));
}
