#include "goods/views/QuarloGoodCraftingTokenView.h"

#include "goods/views/QuarloGoodsViewManager.h"
#include "platform/common/QuarloNumericFormattingExtensions.h"

void QuarloGoodCraftingTokenView::Init(const QuarloGood& shown,
                                       std::shared_ptr<QuarloGoodViewConfig> goodViewConfig) {
    QuarloGoodView::Init(shown, std::move(goodViewConfig));
    const bool visible = !HidesText();
    ShowText(craftingTokenBalanceText, visible,
             visible ? ShowsIcon()
                           ? QuarloGoodsViewManager::FormatGoodsView(good->Quantity, false)
                           : QuarloNumericFormattingExtensions::FormatAbbreviation(good->Quantity)
                     : std::string());
}

void QuarloGoodCraftingTokenView::UpdateQuantityForSecondaryTrails(bool showPositive) {
    PrependSecondaryTrailSign(craftingTokenBalanceText.Get(), showPositive);
}
