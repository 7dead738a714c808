#pragma once

#include <cstdint>

#include "goods/QuarloGoodsList.h"

// What one successful claim paid, as the bonus controller reads it from the
// claim answer: the goods, and the numbers that move the claimed bonus on
// (all 0 unless the answer carries them). A plain value.
class QuarloBonusAwarded {
public:
    QuarloGoodsList goodsList;
    int32_t Interval = 0;
    int32_t NextStep = 0;
    int32_t GoodsIndex = 0;
    int32_t FriendsFactor = 0;
};
