#pragma once

#include <cstdint>
#include <utility>

#include "cardgame/records/GondelHand.h"
#include "gondel/rules/cards/CardPlayableType.h"
#include "platform/socket/CompositeParam.h"

// What a draw gave ("S3" [3]): [0] the number of cards drawn, [1] the drawn
// cards' hand text, [2] whether the drawn card may be played (1). Throws, as
// MatchParamReader does, for fewer than three entries or a number that is
// not one.
struct GondelDrawCardData {
    GondelDrawCardData() = default;
    explicit GondelDrawCardData(const CompositeParam& param);
    GondelDrawCardData(int32_t numberOfCardsDrawn, GondelHand hand, CardPlayableType playableType)
        : Hand(std::move(hand)),
          NumberOfCardsDrawn(numberOfCardsDrawn),
          PlayableType(playableType) {}

    // Empty when the message carries none.
    GondelHand Hand;
    int32_t NumberOfCardsDrawn = 0;
    CardPlayableType PlayableType = CardPlayableType::NotPlayable;
};
