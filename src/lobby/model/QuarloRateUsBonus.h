#pragma once

#include "lobby/model/QuarloGeneralBonus.h"

// The bonus for rating the app.
class QuarloRateUsBonus : public QuarloGeneralBonus {
public:
    BonusTypes bonusType() const override { return BonusTypes::RateUs; }
};
