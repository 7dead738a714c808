/*
 * Replaces only the quantity text of the game-item view, whose Init calls this override when text
 * is shown.
 */
#include "goods/views/QuarloGoodGameItemTimeLimitedView.h"

#include "goods/views/QuarloGoodsViewManager.h"

void QuarloGoodGameItemTimeLimitedView::SetQuantity(const QuarloGood& shown) {
    if (quantityText)
        quantityText->SetText(
            QuarloGoodsViewManager::FormatGoodsViewTimeLimited(shown.Quantity, infinityIconIndex));
}
