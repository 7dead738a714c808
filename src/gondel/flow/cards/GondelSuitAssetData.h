#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "gondel/flow/cards/GondelVisualCardData.h"
#include "missions/model/ChallengeTypes.h"
#include "platform/common/SerializedDictionary.h"

// One colour entry of the card-art table: the corner mark every card of the
// colour shows, the colour letter whose cards a discard-all card of this
// colour also takes (empty for none), the art of each value the server sends
// in this colour, and the challenge kinds that any card of the colour counts
// towards.
struct GondelSuitAssetData {
    std::shared_ptr<engine::Sprite> CornerSprite;
    std::string MatchingColor;
    SerializedDictionary<std::string, GondelVisualCardData> ValueSpriteMap;
    std::vector<ChallengeTypes> RelatedChallengeTypes;

    // True for an entry that sets nothing (authored as null).
    bool IsEmpty() const {
        return !CornerSprite && MatchingColor.empty() && ValueSpriteMap.empty() &&
               RelatedChallengeTypes.empty();
    }
};
