#pragma once

#include <concepts>
#include <cstdint>
#include <string>

#include "platform/common/QuarloNumericFormatting.h"

// The text forms of numbers that every screen shows: grouped by thousands
// ("1,234,567") or abbreviated with a power suffix ("12.3K", "1.2M", "2.5q").
// Suffixes by magnitude: K 10^3, M 10^6, B 10^9, T 10^12, q 10^15, Q 10^18.
//
// Grouping uses ',' and the decimal point '.', the invariant culture; the
// program sets no culture of its own. All operations are pure, thread-safe,
// and never throw or log. Absent options mean a default-constructed
// QuarloNumericFormatting.
class QuarloNumericFormattingExtensions {
public:
    QuarloNumericFormattingExtensions() = delete;

    // n with thousands separators and no decimals: 1234567 -> "1,234,567",
    // -1234 -> "-1,234", 0 -> "0". Exact for the whole 64-bit range.
    static std::string FormatCommaSeparated(int64_t n);

    // n as a double through the double form below.
    static std::string FormatAbbreviation(int64_t n, const QuarloNumericFormatting& options = {});
    template <std::signed_integral T>
    requires(!std::same_as<T, int64_t>) static std::string
        FormatAbbreviation(T n, const QuarloNumericFormatting& options = {}) {
        return FormatAbbreviation(static_cast<int64_t>(n), options);
    }

    // 0 -> "0". Below MinimumAbbreviationValue in magnitude: grouped and
    // rounded half away from zero (UseCommaSeparation) or the shortest decimal
    // text ("1234.5"). Otherwise FormatAbbreviationRaw.
    static std::string FormatAbbreviation(double x, const QuarloNumericFormatting& options = {});

    // Always abbreviates: divides by the largest suffix power not above |x|
    // and appends the suffix (1000 -> "1K"); below 1000 no suffix.
    static std::string FormatAbbreviationRaw(double x, const QuarloNumericFormatting& options = {});

    // The number part of an abbreviation. Inside the decimal range the value
    // truncated to DigitsAfterDecimalPoint decimals ("12.3", "10", "-1.5"),
    // unless that text reaches MaxCharacterLimit (one more for a minus sign);
    // otherwise floor(v), so a negative value goes down (-123.4 -> "-124").
    static std::string Abbreviate(double v, const QuarloNumericFormatting& options);

    // v truncated toward zero to d decimals as v reads in decimal:
    // (12.36, 1) -> 12.3, (-12.36, 1) -> -12.3, (1.15, 2) -> 1.15. A negative
    // d counts as 0; a non-finite v is returned unchanged.
    static double FormatDecimal(double v, int32_t digitsAfterDecimalPoint);

    // The shortest ordinary (never exponent) decimal text that reads back as
    // v: 10 -> "10", 12.3 -> "12.3", -0.0 -> "0".
    static std::string ShortestDecimalText(double v);
};
