#include "platform/common/FormatUtilsExtension.h"

#include "platform/common/QuarloNumericFormattingExtensions.h"

namespace {

uint64_t Magnitude(int64_t n) {
    // Negating INT64_MIN overflows; the unsigned negation does not.
    return n < 0 ? 0 - static_cast<uint64_t>(n) : static_cast<uint64_t>(n);
}

// The magnitude divided by unit, rounded half away from zero; exact in
// integers so that the 64-bit extremes lose nothing.
uint64_t DivideRounded(uint64_t magnitude, uint64_t unit) {
    return magnitude / unit + (magnitude % unit >= unit - unit / 2 ? 1 : 0);
}

std::string Signed(uint64_t magnitude, bool negative) {
    std::string text =
        QuarloNumericFormattingExtensions::FormatCommaSeparated(static_cast<int64_t>(magnitude));
    return negative ? "-" + text : text;
}

}  // namespace

std::string FormatUtilsExtension::FormatBalance(int64_t price) {
    return QuarloNumericFormattingExtensions::FormatCommaSeparated(price);
}

std::string FormatUtilsExtension::FormatBalanceWithCoinSprite(int64_t price, int32_t spriteIndex,
                                                              bool addSpace, bool toTheLeft) {
    const std::string balance = FormatBalance(price);
    const std::string sprite = "<sprite=" + std::to_string(spriteIndex) + ">";
    const char* gap = addSpace ? " " : "";
    return toTheLeft ? sprite + gap + balance : balance + gap + sprite;
}

std::string FormatUtilsExtension::FormatAmount(int64_t price) {
    if (price == 0)
        return "0";
    const bool negative = price < 0;
    const uint64_t magnitude = Magnitude(price);
    if (magnitude >= 1000000) {
        // Hundredths of a million, then whole millions and up to two decimals.
        const uint64_t hundredths = DivideRounded(magnitude, 10000);
        std::string text = Signed(hundredths / 100, negative);
        const uint64_t cents = hundredths % 100;
        if (cents != 0) {
            text += '.';
            text += static_cast<char>('0' + cents / 10);
            if (cents % 10 != 0)
                text += static_cast<char>('0' + cents % 10);
        }
        return text + "M";
    }
    if (magnitude >= 10000)
        return Signed(DivideRounded(magnitude, 1000), negative) + "K";
    return Signed(magnitude, negative);
}
