#pragma once

#include <cstdint>

#include "cardgame/records/GondelHand.h"
#include "platform/socket/CompositeParam.h"

// The hand of a new phase ("S2" [3]): [0] the number of cards, [1] the new
// hand text, [2] the playable cards' hand text. Throws, as MatchParamReader
// does, for a composite shorter than three entries or a number that is not
// one.
struct NewPhaseData {
    explicit NewPhaseData(const CompositeParam& param);

    int32_t NumberOfCards = 0;
    GondelHand NewHand;
    GondelHand PlayableCards;
};
