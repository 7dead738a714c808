#pragma once

#include "lobby/model/QuarloTimedBonus.h"

// The hourly bonus: its goods, claimable again at NextBonusTime.
class QuarloHourlyBonus : public QuarloTimedBonus {
public:
    BonusTypes bonusType() const override { return BonusTypes::Hourly; }
};
