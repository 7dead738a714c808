#include "missions/views/lava/LavaMissionView.h"

#include "goods/QuarloGoodsList.h"
#include "missions/model/lava/LavaMissionConfig.h"
#include "platform/common/QuarloNumericFormatting.h"
#include "platform/common/QuarloNumericFormattingExtensions.h"
#include "platform/logging/QuarloLogger.h"

std::string LavaMissionView::GetGrandPrizeText(const QuarloGoodsList* goodsList) {
    if (!goodsList) {
        QuarloLogger::Error("goodsList is null when trying to get grand prize text");
        return GRAND_PRIZE_ERROR_TEXT;
    }
    const auto amount =
        LavaMissionConfig::FakeGoodQuantity(*goodsList, LavaMissionConfig::GRAND_PRIZE_GOOD_ID);
    if (!amount) {
        QuarloLogger::Error("No grandPrize was configured, showing error text instead.");
        return GRAND_PRIZE_ERROR_TEXT;
    }
    const QuarloNumericFormatting formatting(true, 0, 9,
                                             MINIMUM_GRAND_PRIZE_ABBREVIATION_VALUE_100K, 1, 0);
    return QuarloNumericFormattingExtensions::FormatAbbreviation(*amount, formatting);
}
