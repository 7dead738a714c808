/*
 * Shows a ticket count and signs it on trails.
 */
#include "goods/views/QuarloGoodTicketView.h"

void QuarloGoodTicketView::Init(const QuarloGood& shown,
                                std::shared_ptr<QuarloGoodViewConfig> goodViewConfig) {
    QuarloGoodView::Init(shown, std::move(goodViewConfig));
    // With the minimum of 2, one ticket shows no number and two do.
    ShowQuantity(quantityText, QuantityForm::X, 2);
}

void QuarloGoodTicketView::UpdateQuantityForSecondaryTrails(bool showPositive) {
    PrependSecondaryTrailSign(quantityText.Get(), showPositive);
}
