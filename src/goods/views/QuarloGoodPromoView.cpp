#include "goods/views/QuarloGoodPromoView.h"

#include "goods/views/QuarloGoodsViewManager.h"
#include "platform/common/QuarloNumericFormattingExtensions.h"

void QuarloGoodPromoView::Init(const QuarloGood& shown,
                               std::shared_ptr<QuarloGoodViewConfig> goodViewConfig) {
    QuarloGoodView::Init(shown, std::move(goodViewConfig));
    const bool visible = !HidesText();
    ShowText(_balanceText, visible,
             visible ? ShowsIcon()
                           ? QuarloGoodsViewManager::FormatGoodsView(good->Quantity, true)
                           : QuarloNumericFormattingExtensions::FormatAbbreviation(good->Quantity)
                     : std::string());
}
