#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "cardgame/records/GondelHand.h"
#include "cardgame/records/StartRoundCommandDTO.h"

// The Gondel start of a round "G2": the framework's fields plus the client's
// dealt hand and the card that opens the discard pile.
struct GondelStartRoundCommandDTO : StartRoundCommandDTO {
    GondelStartRoundCommandDTO(const StartRoundCommandDTO& base, const std::string& hand,
                               const std::string& discardPileTopCard)
        : StartRoundCommandDTO(base), DiscardPileTopCard(discardPileTopCard), Hand(hand) {}
    // The reconnect rebuild.
    GondelStartRoundCommandDTO(int32_t gameId, int32_t roundNumber, int32_t dealerPosition,
                               GondelHand hand, GondelHand discardPileTopCard)
        : StartRoundCommandDTO(gameId, roundNumber, dealerPosition),
          DiscardPileTopCard(std::move(discardPileTopCard)),
          Hand(std::move(hand)) {}

    GondelHand DiscardPileTopCard;
    GondelHand Hand;
};
