/*
 * Turns a good's quantity into text in one of four forms and shows it through the base view's
 * helpers. Init runs the base part, then SetText; the trail update later works on the text that
 * was written.
 */
#include "goods/views/QuarloGenericGoodView.h"

#include "goods/views/QuarloGoodsViewManager.h"
#include "platform/common/QuarloNumericFormattingExtensions.h"

void QuarloGenericGoodView::Init(const QuarloGood& shown,
                                 std::shared_ptr<QuarloGoodViewConfig> goodViewConfig) {
    QuarloGoodView::Init(shown, std::move(goodViewConfig));
    // SetText is virtual, so a derived view can change the format here without its own Init.
    SetText(HidesText(), good->Quantity, textFormatting);
}

void QuarloGenericGoodView::SetText(bool hideText, int64_t quantity,
                                    GoodTextFormatting formatting) {
    // Stays empty when the text is hidden, and also for a format value that matches no case.
    std::string text;
    if (!hideText) {
        switch (formatting) {
            case GoodTextFormatting::TimeLimit:
                text = QuarloGoodsViewManager::FormatGoodsViewTimeLimited(quantity);
                break;
            case GoodTextFormatting::DefaultAbbreviation:
                text = QuarloNumericFormattingExtensions::FormatAbbreviation(quantity);
                break;
            case GoodTextFormatting::QuantityOnly:
                text = QuarloGoodsViewManager::FormatGoodsView(quantity, false);
                break;
            case GoodTextFormatting::XQuantity:
                text = QuarloGoodsViewManager::FormatGoodsView(quantity, true);
                break;
        }
    }
    ShowText(_quantityText, !hideText, text);
}

void QuarloGenericGoodView::UpdateQuantityForSecondaryTrails(bool showPositive) {
    PrependSecondaryTrailSign(_quantityText.Get(), showPositive);
}
