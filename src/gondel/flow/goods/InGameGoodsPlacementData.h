#pragma once

#include <cstdint>

// How the in-match token counters above the bag are laid out: rows of at
// most MaxGoodsInRow views, at most MaxNumberOfRows rows, XSpacing apart in a
// row and YSpacing between rows (downwards); a reposition tweens over
// TokenRepositionDuration seconds. Set in the bag's template.
struct InGameGoodsPlacementData {
    int32_t MaxGoodsInRow = 0;
    int32_t MaxNumberOfRows = 0;
    float TokenRepositionDuration = 0;
    float XSpacing = 0;
    float YSpacing = 0;
};
