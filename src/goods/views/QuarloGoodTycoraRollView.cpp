/*
 * Shows a roll count in the x form, icon or not, and on a trail puts the sign before that text.
 */
#include "goods/views/QuarloGoodTycoraRollView.h"

void QuarloGoodTycoraRollView::Init(const QuarloGood& shown,
                                    std::shared_ptr<QuarloGoodViewConfig> goodViewConfig) {
    QuarloGoodView::Init(shown, std::move(goodViewConfig));
    ShowQuantity(balanceText, QuantityForm::X);
}

void QuarloGoodTycoraRollView::UpdateQuantityForSecondaryTrails(bool showPositive) {
    PrependSecondaryTrailSign(balanceText.Get(), showPositive);
}
