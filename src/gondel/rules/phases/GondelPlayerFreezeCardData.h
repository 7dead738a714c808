#pragma once

#include <cstdint>
#include <vector>

#include "cardgame/records/Card.h"
#include "engine/data/Json.h"

// One seat's entry of the freeze block: whether the seat misses turns and
// which of its cards are frozen. Members of the wrong kind read as absent.
struct GondelPlayerFreezeCardData {
    GondelPlayerFreezeCardData() = default;
    // Reads "ifo", "fotl", "ct" (else "cct") and "fc" (else "cFc"); anything
    // that is not an object keeps the defaults.
    explicit GondelPlayerFreezeCardData(const engine::Json& entry);

    // Number of frozen cards in the hand (0 without "ct" and "cct").
    int32_t AmountOfCardsFrozen = 0;
    // The frozen cards in the order of the text.
    std::vector<Card> FrozenCards;
    // The seat misses turns.
    bool IsFrozenOut = false;
    // Frozen-out turns left.
    int32_t FrozenOutTurnAmount = 0;
};
