#include "goods/views/QuarloGoodTycoraRollView.h"

#include "goods/views/QuarloGoodsViewManager.h"

void QuarloGoodTycoraRollView::Init(const QuarloGood& shown,
                                    std::shared_ptr<QuarloGoodViewConfig> goodViewConfig) {
    QuarloGoodView::Init(shown, std::move(goodViewConfig));
    const bool visible = !HidesText();
    ShowText(
        balanceText, visible,
        visible ? QuarloGoodsViewManager::FormatGoodsView(good->Quantity, true) : std::string());
}

void QuarloGoodTycoraRollView::UpdateQuantityForSecondaryTrails(bool showPositive) {
    PrependSecondaryTrailSign(balanceText.Get(), showPositive);
}
