#include "goods/views/QuarloGoodTicketView.h"

#include "goods/views/QuarloGoodsViewManager.h"

void QuarloGoodTicketView::Init(const QuarloGood& shown,
                                std::shared_ptr<QuarloGoodViewConfig> goodViewConfig) {
    QuarloGoodView::Init(shown, std::move(goodViewConfig));
    const bool visible = !HidesText() && good->Quantity > 1;
    ShowText(
        quantityText, visible,
        visible ? QuarloGoodsViewManager::FormatGoodsView(good->Quantity, true) : std::string());
}

void QuarloGoodTicketView::UpdateQuantityForSecondaryTrails(bool showPositive) {
    PrependSecondaryTrailSign(quantityText.Get(), showPositive);
}
