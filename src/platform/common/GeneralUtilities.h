#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Seconds to the millisecond counts that awaited delays take, the check of
// delay settings, and the empty-text test.
class GeneralUtilities {
public:
    GeneralUtilities() = delete;

    // Whole milliseconds, truncated toward zero: 1.5 -> 1500, -0.25 -> -250,
    // 0.0004 -> 0. The product is taken in single precision. When the
    // magnitude does not fit a signed 32-bit integer (beyond about 24.8 days),
    // or the input is infinite or NaN, writes the Error line "Time convert to
    // milliseconds has failed" and returns 0. A caller whose wait may be
    // longer than that must wait with an engine::Duration instead (or treat
    // the value as "no time-out"), never with this 0. Main thread (it logs).
    static int32_t ToMiliseconds(float seconds);

    // Whether a delay setting in seconds can be waited on as given: finite,
    // above zero, and below the largest signed 32-bit millisecond count.
    // False for NaN and the infinities.
    static bool IsUsableDelaySeconds(double seconds);

    // True for a null or empty text and for a text whose every character has
    // the Unicode White_Space property (blanks, tabs, line breaks, U+00A0,
    // U+3000 ...). Text is UTF-8; an ill-formed byte is not white space.
    static bool IsEmptyOrWhiteSpace(const char* text);
    static bool IsEmptyOrWhiteSpace(std::string_view text);
    // The same for a text that may be absent: true for none.
    static bool IsMissingOrWhiteSpace(const std::optional<std::string>& text);
    // True for an empty text and one of only the ASCII white-space bytes
    // (blank, \t, \n, \v, \f, \r): unlike IsEmptyOrWhiteSpace, a U+00A0 or
    // U+3000 counts as content. For settings read as they were always read.
    static bool IsEmptyOrAsciiWhiteSpace(std::string_view text);
};
