#pragma once

#include <cstdint>

#include "gondel/rules/cards/DrawCardHighlightData.h"

// The draw pile's highlight with the turn's owed draw (which sets the
// arrow's height) and the number of playable cards.
struct GondelDrawCardHighlightData : DrawCardHighlightData {
    int32_t NumberOfPlayableCards = 0;
    int32_t AccumulatedDraw = 0;
};
