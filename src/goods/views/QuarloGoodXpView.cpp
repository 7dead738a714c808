#include "goods/views/QuarloGoodXpView.h"

#include "goods/views/QuarloGoodsViewManager.h"
#include "platform/common/QuarloNumericFormattingExtensions.h"

void QuarloGoodXpView::Init(const QuarloGood& shown,
                            std::shared_ptr<QuarloGoodViewConfig> goodViewConfig) {
    QuarloGoodView::Init(shown, std::move(goodViewConfig));
    const bool visible = !HidesText();
    ShowText(rewardedXpAmount, visible,
             visible ? QuarloNumericFormattingExtensions::FormatAbbreviation(good->Quantity)
                     : std::string());
}

void QuarloGoodXpView::UpdateQuantityForSecondaryTrails(bool showPositive) {
    PrependSecondaryTrailSign(rewardedXpAmount.Get(), showPositive);
}
