#include "goods/views/QuarloGoodEnergyView.h"

#include "goods/views/QuarloGoodsViewManager.h"
#include "platform/common/QuarloNumericFormattingExtensions.h"

void QuarloGoodEnergyView::Init(const QuarloGood& shown,
                                std::shared_ptr<QuarloGoodViewConfig> goodViewConfig) {
    QuarloGoodView::Init(shown, std::move(goodViewConfig));
    const bool visible = !HidesText();
    ShowText(rewardedEnergyAmount, visible,
             visible ? ShowsIcon()
                           ? QuarloGoodsViewManager::FormatGoodsView(good->Quantity, false)
                           : QuarloNumericFormattingExtensions::FormatAbbreviation(good->Quantity)
                     : std::string());
}

void QuarloGoodEnergyView::UpdateQuantityForSecondaryTrails(bool showPositive) {
    PrependSecondaryTrailSign(rewardedEnergyAmount.Get(), showPositive);
}
