#include "goods/views/QuarloGoodGenieTokenView.h"

#include "goods/views/QuarloGoodsViewManager.h"
#include "platform/common/QuarloNumericFormattingExtensions.h"

void QuarloGoodGenieTokenView::Init(const QuarloGood& shown,
                                    std::shared_ptr<QuarloGoodViewConfig> goodViewConfig) {
    QuarloGoodView::Init(shown, std::move(goodViewConfig));
    const bool visible = !HidesText();
    ShowText(_rewardedGenieTokenAmount, visible,
             visible ? QuarloNumericFormattingExtensions::FormatAbbreviation(good->Quantity)
                     : std::string());
}

void QuarloGoodGenieTokenView::UpdateQuantityForSecondaryTrails(bool showPositive) {
    PrependSecondaryTrailSign(_rewardedGenieTokenAmount.Get(), showPositive);
}
