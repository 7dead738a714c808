#pragma once

#include <cstdint>

#include "goods/views/QuarloGoodBoosterView.h"

// The view of a time-limited booster ("TBX"): its minutes as a short
// duration after the inline sprite infinityIconIndex.
class QuarloGoodBoosterTimeLimitedView : public QuarloGoodBoosterView {
public:
    void SetQuantity(const QuarloGood& good) override;

    int32_t infinityIconIndex = 0;
};
