#pragma once

#include <cstdint>

#include "goods/views/QuarloGoodGameItemView.h"

// The view of a time-limited game item ("TGI"): its minutes as a short
// duration after the inline sprite infinityIconIndex.
class QuarloGoodGameItemTimeLimitedView : public QuarloGoodGameItemView {
public:
    void SetQuantity(const QuarloGood& good) override;

    int32_t infinityIconIndex = 0;
};
