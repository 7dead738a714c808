#pragma once

#include "lobby/model/QuarloBonus.h"

// The collectible bonus: its goods only.
class QuarloCollectibleBonus : public QuarloBonus {
public:
    BonusTypes bonusType() const override { return BonusTypes::Collectible; }
};
