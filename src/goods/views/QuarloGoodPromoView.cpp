/*
 * Writes a promo good's quantity, letting the configuration's icon flag choose the form.
 */
#include "goods/views/QuarloGoodPromoView.h"

void QuarloGoodPromoView::Init(const QuarloGood& shown,
                               std::shared_ptr<QuarloGoodViewConfig> goodViewConfig) {
    QuarloGoodView::Init(shown, std::move(goodViewConfig));
    ShowQuantity(_balanceText, QuantityForm::XWithIconElseDefault);
}
