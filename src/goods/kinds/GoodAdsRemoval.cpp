/*
 * Supplies the code, the name and the factory; SimpleGood's shared reading and copying build their
 * results through Create.
 */
#include "goods/kinds/GoodAdsRemoval.h"

std::string_view GoodAdsRemoval::TypeCode() const {
    return "AR";
}

std::string GoodAdsRemoval::GoodName() const {
    return "adsRemoval";
}

std::unique_ptr<SimpleGood> GoodAdsRemoval::Create(int64_t quantity, int32_t id) const {
    return std::make_unique<GoodAdsRemoval>(quantity, id);
}
