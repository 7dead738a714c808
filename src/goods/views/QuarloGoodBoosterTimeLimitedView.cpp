/*
 * Replaces only the quantity text of the booster view, whose Init calls this override when text is
 * shown.
 */
#include "goods/views/QuarloGoodBoosterTimeLimitedView.h"

#include "goods/views/QuarloGoodsViewManager.h"

void QuarloGoodBoosterTimeLimitedView::SetQuantity(const QuarloGood& shown) {
    if (quantityText)
        quantityText->SetText(
            QuarloGoodsViewManager::FormatGoodsViewTimeLimited(shown.Quantity, infinityIconIndex));
}
