#pragma once

#include "lobby/model/QuarloBonus.h"

// The level-up bonus: goods for reaching a new level (also read from a match's end).
class QuarloLevelUpBonus : public QuarloBonus {
public:
    BonusTypes bonusType() const override { return BonusTypes::LevelUp; }
};
