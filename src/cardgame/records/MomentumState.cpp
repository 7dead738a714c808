#include "cardgame/records/MomentumState.h"

#include <charconv>

namespace {

std::optional<MomentumState> FromLetter(const std::string& text) {
    if (text == "N")
        return MomentumState::N;
    if (text == "L")
        return MomentumState::L;
    if (text == "I")
        return MomentumState::I;
    if (text == "A")
        return MomentumState::A;
    return std::nullopt;
}

std::optional<int32_t> FromNumber(const std::string& text) {
    int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    if (text.empty() || result.ec != std::errc() || result.ptr != end)
        return std::nullopt;
    return value;
}

}  // namespace

MomentumState ParseMomentumState(const std::string& text) {
    if (std::optional<MomentumState> letter = FromLetter(text))
        return *letter;
    if (std::optional<int32_t> number = FromNumber(text))
        return static_cast<MomentumState>(*number);
    return MomentumState::N;
}

std::optional<MomentumState> TryParseMomentumState(const std::string& text) {
    if (std::optional<MomentumState> letter = FromLetter(text))
        return letter;
    const std::optional<int32_t> number = FromNumber(text);
    if (number && *number >= static_cast<int32_t>(MomentumState::N) &&
        *number <= static_cast<int32_t>(MomentumState::A))
        return static_cast<MomentumState>(*number);
    return std::nullopt;
}
