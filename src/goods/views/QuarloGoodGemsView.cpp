/*
 * Writes a gem quantity into one text: plain beside the icon, in the default abbreviation without
 * it.
 */
#include "goods/views/QuarloGoodGemsView.h"

void QuarloGoodGemsView::Init(const QuarloGood& shown,
                              std::shared_ptr<QuarloGoodViewConfig> goodViewConfig) {
    QuarloGoodView::Init(shown, std::move(goodViewConfig));
    ShowQuantity(coinsBalanceText, QuantityForm::PlainWithIconElseDefault);
}

// Answers for both codes whatever good is shown, even before Init; the base compares with the
// shown good.
bool QuarloGoodGemsView::IsOfGoodType(std::string_view goodTypeCode) const {
    return goodTypeCode == "G" || goodTypeCode == "E";
}

void QuarloGoodGemsView::UpdateQuantityForSecondaryTrails(bool showPositive) {
    PrependSecondaryTrailSign(coinsBalanceText.Get(), showPositive);
}
