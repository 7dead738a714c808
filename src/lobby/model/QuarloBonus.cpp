/*
 * Raises the entitlement event and compares bonuses by class and kind alone, leaving goods and
 * entitlement out.
 */
#include "lobby/model/QuarloBonus.h"

#include <typeinfo>

#include "platform/common/ActionUtilities.h"

void QuarloBonus::SetIsEntitled(bool isEntitled) {
    m_isEntitled = isEntitled;
    ActionUtilities::SafeInvoke(OnIsEntitledChange, isEntitled);
}

bool QuarloBonus::Equals(const QuarloBonus* other) const {
    // The null test comes first, because typeid on a dereferenced null pointer throws
    // std::bad_typeid.
    return other != nullptr && typeid(*other) == typeid(*this) && other->bonusType() == bonusType();
}
