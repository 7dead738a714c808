/*
 * Writes the crafting-token balance after the base setup, in a form that depends on the icon; the
 * trail update works on that same text afterwards.
 */
#include "goods/views/QuarloGoodCraftingTokenView.h"

void QuarloGoodCraftingTokenView::Init(const QuarloGood& shown,
                                       std::shared_ptr<QuarloGoodViewConfig> goodViewConfig) {
    QuarloGoodView::Init(shown, std::move(goodViewConfig));
    ShowQuantity(craftingTokenBalanceText, QuantityForm::PlainWithIconElseDefault);
}

void QuarloGoodCraftingTokenView::UpdateQuantityForSecondaryTrails(bool showPositive) {
    PrependSecondaryTrailSign(craftingTokenBalanceText.Get(), showPositive);
}
