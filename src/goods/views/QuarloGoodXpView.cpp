/*
 * Shows an amount of experience by handing its one text to base view helpers, first for the
 * quantity, later for the trail sign.
 */
#include "goods/views/QuarloGoodXpView.h"

void QuarloGoodXpView::Init(const QuarloGood& shown,
                            std::shared_ptr<QuarloGoodViewConfig> goodViewConfig) {
    QuarloGoodView::Init(shown, std::move(goodViewConfig));
    ShowQuantity(rewardedXpAmount, QuantityForm::Default);
}

void QuarloGoodXpView::UpdateQuantityForSecondaryTrails(bool showPositive) {
    PrependSecondaryTrailSign(rewardedXpAmount.Get(), showPositive);
}
