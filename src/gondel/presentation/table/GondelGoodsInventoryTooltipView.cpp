/*
 * Raises the base tooltip's width to the minimum: with a minimum of 200, 120 becomes 200 and 260
 * stays.
 */
#include "gondel/presentation/table/GondelGoodsInventoryTooltipView.h"

#include <algorithm>

float GondelGoodsInventoryTooltipView::GetWidth(engine::Vector2Int gridDimensions,
                                                engine::Vector2Int goodsSize) const {
    return std::max(QuarloGoodsListTooltipView::GetWidth(gridDimensions, goodsSize), _minimumWidth);
}
