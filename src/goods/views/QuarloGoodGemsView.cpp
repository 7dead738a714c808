#include "goods/views/QuarloGoodGemsView.h"

#include "goods/views/QuarloGoodsViewManager.h"
#include "platform/common/QuarloNumericFormattingExtensions.h"

void QuarloGoodGemsView::Init(const QuarloGood& shown,
                              std::shared_ptr<QuarloGoodViewConfig> goodViewConfig) {
    QuarloGoodView::Init(shown, std::move(goodViewConfig));
    const bool visible = !HidesText();
    ShowText(coinsBalanceText, visible,
             visible ? ShowsIcon()
                           ? QuarloGoodsViewManager::FormatGoodsView(good->Quantity, false)
                           : QuarloNumericFormattingExtensions::FormatAbbreviation(good->Quantity)
                     : std::string());
}

bool QuarloGoodGemsView::IsOfGoodType(std::string_view goodTypeCode) const {
    return goodTypeCode == "G" || goodTypeCode == "E";
}

void QuarloGoodGemsView::UpdateQuantityForSecondaryTrails(bool showPositive) {
    PrependSecondaryTrailSign(coinsBalanceText.Get(), showPositive);
}
