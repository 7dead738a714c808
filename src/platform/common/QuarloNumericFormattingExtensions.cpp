/*
 * Turns numbers into text, either grouped by commas or shortened with a power suffix.
 * FormatAbbreviation prints zero and values below the threshold itself and sends the rest to
 * FormatAbbreviationRaw, which picks the suffix while Abbreviate makes the number part.
 * FormatDecimal cuts decimals and ShortestDecimalText prints the result: with default options
 * 12345 becomes 12.345, then 12.3, then "12.3K". No state is kept between calls.
 */
#include "platform/common/QuarloNumericFormattingExtensions.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

namespace {

struct Suffix {
    double power;
    const char* text;
};

// Must stay in descending order, since the first power not above the magnitude wins: with K in
// front, 2500000 would read "2500K".
constexpr std::array<Suffix, 6> kSuffixes{{
    {1e18, "Q"},
    {1e15, "q"},
    {1e12, "T"},
    {1e9, "B"},
    {1e6, "M"},
    {1e3, "K"},
}};

// Large enough for the fixed form of any double (DBL_MAX has 309 digits, the
// smallest subnormal 326 characters).
constexpr size_t kFixedBufferSize = 512;

std::string GroupDigits(uint64_t magnitude, bool negative) {
    std::string digits = std::to_string(magnitude);
    std::string out;
    out.reserve(digits.size() + digits.size() / 3 + 1);
    if (negative)
        out += '-';
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes where a multiple of three digits remains: 1234567 gets them at i = 1 and i
        // = 4. The test i > 0 keeps 123456 from starting with one.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += ',';
        out += digits[i];
    }
    return out;
}

}  // namespace

std::string QuarloNumericFormattingExtensions::FormatCommaSeparated(int64_t n) {
    // Negating INT64_MIN overflows; the unsigned negation does not.
    const uint64_t magnitude = n < 0 ? 0 - static_cast<uint64_t>(n) : static_cast<uint64_t>(n);
    return GroupDigits(magnitude, n < 0);
}

std::string QuarloNumericFormattingExtensions::FormatAbbreviation(
    int64_t n, const QuarloNumericFormatting& options) {
    return FormatAbbreviation(static_cast<double>(n), options);
}

std::string QuarloNumericFormattingExtensions::FormatAbbreviation(
    double x, const QuarloNumericFormatting& options) {
    if (x == 0)
        return "0";
    // Rounding comes after this test, so with default options 9999.7 prints as "10,000". NaN
    // compares false and goes on to the raw form.
    if (std::fabs(x) < options.MinimumAbbreviationValue) {
        // The threshold is a 32-bit int, so the rounded value fits 64 bits.
        if (options.UseCommaSeparation)
            return FormatCommaSeparated(std::llround(x));
        return ShortestDecimalText(x);
    }
    return FormatAbbreviationRaw(x, options);
}

std::string QuarloNumericFormattingExtensions::FormatAbbreviationRaw(
    double x, const QuarloNumericFormatting& options) {
    const double magnitude = std::fabs(x);
    for (const Suffix& suffix : kSuffixes) {
        if (magnitude >= suffix.power)
            return Abbreviate(x / suffix.power, options) + suffix.text;
    }
    return Abbreviate(x, options);
}

std::string QuarloNumericFormattingExtensions::Abbreviate(double v,
                                                          const QuarloNumericFormatting& options) {
    const double magnitude = std::fabs(v);
    if (options.MinimumAbbreviatedDecimalValue <= magnitude &&
        magnitude <= options.MaximumAbbreviatedDecimalValue) {
        std::string text = ShortestDecimalText(FormatDecimal(v, options.DigitsAfterDecimalPoint));
        // Held in 64 bits so that the extra place for a minus sign cannot overflow. A text as long
        // as the limit is already refused: with 4, "12.3" gives way to "12", whose length is not
        // checked.
        int64_t limit = options.MaxCharacterLimit;
        if (v < 0 && limit > 0)
            ++limit;
        if (limit < 1 || static_cast<int64_t>(text.size()) < limit)
            return text;
    }
    return ShortestDecimalText(std::floor(v));
}

double QuarloNumericFormattingExtensions::FormatDecimal(double v, int32_t digitsAfterDecimalPoint) {
    if (!std::isfinite(v))
        return v;
    const size_t digits = digitsAfterDecimalPoint < 0 ? 0 : digitsAfterDecimalPoint;
    // Truncate the decimal text rather than the binary product v * 10^d:
    // 1.15 * 100 is 114.99999999999999 in binary and would lose a digit.
    char buffer[kFixedBufferSize];
    // Without a precision, to_chars writes the fewest digits that read back as v, so 1.15 arrives
    // here as "1.15".
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), v, std::chars_format::fixed);
    std::string_view text(buffer, result.ptr - buffer);
    const size_t point = text.find('.');
    if (point != std::string_view::npos) {
        text = text.substr(0, digits == 0 ? point : std::min(text.size(), point + 1 + digits));
    }
    // Going back to a double lets ShortestDecimalText drop trailing zeros: 12.04 cut to "12.0"
    // prints as "12". A cut such as -0.04 to "-0.0" yields negative zero.
    double out = 0;
    std::from_chars(text.data(), text.data() + text.size(), out);
    return out;
}

std::string QuarloNumericFormattingExtensions::ShortestDecimalText(double v) {
    if (v == 0)
        return "0";  // also -0.0, which would print as "-0"
    char buffer[kFixedBufferSize];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), v, std::chars_format::fixed);
    return std::string(buffer, result.ptr - buffer);
}
