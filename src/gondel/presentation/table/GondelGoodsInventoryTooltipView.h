#pragma once

#include "engine/core/Vector2Int.h"
#include "goods/views/QuarloGoodsListTooltipView.h"

// The goods tooltip of the table: never narrower than its minimum width, so
// a single good still fits the bubble's text. Main thread only.
class GondelGoodsInventoryTooltipView : public QuarloGoodsListTooltipView {
public:
    // Set in the template.
    float _minimumWidth = 0;

    float GetWidth(engine::Vector2Int gridDimensions, engine::Vector2Int goodsSize) const override;
};
