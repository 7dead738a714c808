/*
 * Chooses the number format of a balance by its currency type and writes it to the text.
 * FormatBalance is static and touches no view, so other code can format a balance the same way.
 */
#include "lobby/views/GondelLobbyCurrencyBalanceView.h"

#include "engine/ui/Text.h"
#include "goods/views/QuarloGoodsViewManager.h"
#include "platform/common/QuarloNumericFormatting.h"
#include "platform/common/QuarloNumericFormattingExtensions.h"

std::string GondelLobbyCurrencyBalanceView::FormatBalance(const std::string& currencyType,
                                                          int64_t balance) {
    if (currencyType == CRAFTING_TOKENS)
        return QuarloGoodsViewManager::FormatGoodsView(balance, false);
    // With these options 12,349,999 reads "12.34M", the rest being cut.
    const QuarloNumericFormatting options(true, 0, 999.99, 10'000'000, 2, 0);
    return QuarloNumericFormattingExtensions::FormatAbbreviation(balance, options);
}

void GondelLobbyCurrencyBalanceView::SetBalanceText(int64_t balance) {
    if (balanceText)
        balanceText->SetText(FormatBalance(CurrencyType, balance));
}
