#pragma once

#include <memory>
#include <vector>

#include "engine/assets/Sprite.h"
#include "missions/model/ChallengeTypes.h"

// The art of one value of a colour in the card-art table: the card's face,
// its small icon, and the challenge kinds that playing it counts towards
// (beyond those of its colour).
struct GondelVisualCardData {
    std::shared_ptr<engine::Sprite> IconSprite;
    std::shared_ptr<engine::Sprite> MainSprite;
    std::vector<ChallengeTypes> CorrespondingChallenges;
};
