/*
 * Writes the energy amount after the base setup, in a form that depends on the icon; the trail
 * update then reuses that text.
 */
#include "goods/views/QuarloGoodEnergyView.h"

void QuarloGoodEnergyView::Init(const QuarloGood& shown,
                                std::shared_ptr<QuarloGoodViewConfig> goodViewConfig) {
    QuarloGoodView::Init(shown, std::move(goodViewConfig));
    ShowQuantity(rewardedEnergyAmount, QuantityForm::PlainWithIconElseDefault);
}

void QuarloGoodEnergyView::UpdateQuantityForSecondaryTrails(bool showPositive) {
    PrependSecondaryTrailSign(rewardedEnergyAmount.Get(), showPositive);
}
