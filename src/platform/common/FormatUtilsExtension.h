#pragma once

#include <cstdint>
#include <string>

// Balances and short amounts as the shop, the lobby and the goods views show
// them. Grouping is ',' and the decimal point '.'. Pure, thread-safe, never
// throws.
class FormatUtilsExtension {
public:
    FormatUtilsExtension() = delete;

    // The price grouped by thousands with at least one digit: 0 -> "0",
    // 1234567 -> "1,234,567".
    static std::string FormatBalance(int64_t price);

    // FormatBalance with the text renderer's inline sprite tag "<sprite=N>"
    // before (toTheLeft) or after the balance, with a blank between them when
    // addSpace: "<sprite=0> 1,234", "1,234<sprite=2>".
    static std::string FormatBalanceWithCoinSprite(int64_t price, int32_t spriteIndex = 0,
                                                   bool addSpace = false, bool toTheLeft = true);

    // A short amount, rounded half away from zero: from a million in magnitude
    // millions with up to two decimals ("1.24M", "1,000M"), from ten thousand
    // whole thousands ("13K", "1,000K"), below that grouped ("9,999");
    // 0 -> "0".
    static std::string FormatAmount(int64_t price);
};
