/*
 * Writes the coin quantity in a form that depends on the icon; the trail update then works on that
 * same text, so Init comes first.
 */
#include "goods/views/QuarloGoodCoinsView.h"

void QuarloGoodCoinsView::Init(const QuarloGood& shown,
                               std::shared_ptr<QuarloGoodViewConfig> goodViewConfig) {
    QuarloGoodView::Init(shown, std::move(goodViewConfig));
    ShowQuantity(coinsBalanceText, QuantityForm::PlainWithIconElseDefault);
}

void QuarloGoodCoinsView::UpdateQuantityForSecondaryTrails(bool showPositive) {
    PrependSecondaryTrailSign(coinsBalanceText.Get(), showPositive);
}
