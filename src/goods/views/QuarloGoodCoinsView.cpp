#include "goods/views/QuarloGoodCoinsView.h"

#include "goods/views/QuarloGoodsViewManager.h"
#include "platform/common/QuarloNumericFormattingExtensions.h"

void QuarloGoodCoinsView::Init(const QuarloGood& shown,
                               std::shared_ptr<QuarloGoodViewConfig> goodViewConfig) {
    QuarloGoodView::Init(shown, std::move(goodViewConfig));
    const bool visible = !HidesText();
    ShowText(coinsBalanceText, visible,
             visible ? ShowsIcon()
                           ? QuarloGoodsViewManager::FormatGoodsView(good->Quantity, false)
                           : QuarloNumericFormattingExtensions::FormatAbbreviation(good->Quantity)
                     : std::string());
}

void QuarloGoodCoinsView::UpdateQuantityForSecondaryTrails(bool showPositive) {
    PrependSecondaryTrailSign(coinsBalanceText.Get(), showPositive);
}
