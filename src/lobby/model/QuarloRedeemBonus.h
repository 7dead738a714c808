#pragma once

#include "lobby/model/QuarloGeneralBonus.h"

// A redeem bonus: one coins good per amount of "cGs" when the server sends no goods.
class QuarloRedeemBonus : public QuarloGeneralBonus {
public:
    BonusTypes bonusType() const override { return BonusTypes::Redeem; }
};
