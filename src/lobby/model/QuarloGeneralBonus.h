#pragma once

#include "lobby/model/QuarloBonus.h"

// A general bonus: its goods, or one coins good of "cGs" when the server sends no goods.
class QuarloGeneralBonus : public QuarloBonus {
public:
    BonusTypes bonusType() const override { return BonusTypes::GeneralBonus; }
};
