#pragma once

#include "lobby/model/QuarloGeneralBonus.h"

// A bonus for watching a rewarded video. Every video kind the server sends
// (16, 19, 20, 23, 24) becomes this class, which always reports
// RewardedVideoBonus: a look-up by another video kind finds nothing.
class QuarloRewardedVideoBonus : public QuarloGeneralBonus {
public:
    BonusTypes bonusType() const override { return BonusTypes::RewardedVideoBonus; }
};
