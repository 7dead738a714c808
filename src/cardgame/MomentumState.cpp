/*
 * Reads a momentum state from its letter or, failing that, from a decimal number.
 */
#include "cardgame/MomentumState.h"

#include <charconv>

MomentumState ParseMomentumState(const std::string& text) {
    if (text == "N")
        return MomentumState::N;
    if (text == "L")
        return MomentumState::L;
    if (text == "I")
        return MomentumState::I;
    if (text == "A")
        return MomentumState::A;
    int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // The whole text must be the number: "2" is taken as 2, while "2x", an empty text or an
    // overflowing number falls through to N.
    if (!text.empty() && result.ec == std::errc() && result.ptr == end)
        return static_cast<MomentumState>(value);
    return MomentumState::N;
}
