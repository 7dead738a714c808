/*
 * Picks the quantity's format by whether the icon shows, then leaves the writing to the generic
 * view, whose Init calls this override.
 */
#include "goods/views/QuarloGenericCurrencyGoodView.h"

void QuarloGenericCurrencyGoodView::SetText(bool hideText, int64_t quantity,
                                            GoodTextFormatting formatting) {
    QuarloGenericGoodView::SetText(hideText, quantity,
                                   ShowsIcon() ? formatting : hiddenIconFormatting);
}
