/*
 * Writes a token quantity in the default abbreviation, with or without the icon.
 */
#include "goods/views/QuarloGoodGenieTokenView.h"

void QuarloGoodGenieTokenView::Init(const QuarloGood& shown,
                                    std::shared_ptr<QuarloGoodViewConfig> goodViewConfig) {
    QuarloGoodView::Init(shown, std::move(goodViewConfig));
    ShowQuantity(_rewardedGenieTokenAmount, QuantityForm::Default);
}

// The sign goes before the text that Init wrote, so Init has to come first.
void QuarloGoodGenieTokenView::UpdateQuantityForSecondaryTrails(bool showPositive) {
    PrependSecondaryTrailSign(_rewardedGenieTokenAmount.Get(), showPositive);
}
