#pragma once

#include <string>

#include "cardgame/records/GondelHand.h"
#include "platform/socket/CompositeParam.h"

// What a booster did, from its composite: [0] the booster card, [1] the card
// it replaces, [2] the client's playable cards after it. Missing children,
// an empty composite and null leave the fields empty.
struct ActivateBoosterData {
    ActivateBoosterData() = default;
    explicit ActivateBoosterData(const CompositeParam* composite);

    std::string ActivatedBooster;
    std::string ReplacedCard;
    GondelHand PlayableCards;

    // "Activated Booster {booster}Replaced Card {card}PlayableCards {hand}".
    std::string ToString() const;
};
