/*
 * Writes the crowns in the x form after the base setup, passing no minimum quantity, unlike the
 * bag and pack views.
 */
#include "goods/views/QuarloGoodCrownsView.h"

void QuarloGoodCrownsView::Init(const QuarloGood& shown,
                                std::shared_ptr<QuarloGoodViewConfig> goodViewConfig) {
    QuarloGoodView::Init(shown, std::move(goodViewConfig));
    ShowQuantity(balanceText, QuantityForm::X);
}

void QuarloGoodCrownsView::UpdateQuantityForSecondaryTrails(bool showPositive) {
    PrependSecondaryTrailSign(balanceText.Get(), showPositive);
}
