/*
 * Maps the server's text to a momentum state, trying the letter first and a decimal number second.
 * The two parsers share FromLetter and differ only in what they do with other input.
 */
#include "cardgame/records/MomentumState.h"

#include "engine/data/DecimalInteger.h"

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

}  // namespace

MomentumState ParseMomentumState(const std::string& text) {
    if (std::optional<MomentumState> letter = FromLetter(text))
        return *letter;
    // No range check here: "7" gives a MomentumState of value 7 that matches no enumerator,
    // whereas TryParseMomentumState returns none for it.
    if (std::optional<int32_t> number = engine::DecimalInteger<int32_t>(text))
        return static_cast<MomentumState>(*number);
    return MomentumState::N;
}

std::optional<MomentumState> TryParseMomentumState(const std::string& text) {
    if (std::optional<MomentumState> letter = FromLetter(text))
        return letter;
    const std::optional<int32_t> number = engine::DecimalInteger<int32_t>(text);
    if (number && *number >= static_cast<int32_t>(MomentumState::N) &&
        *number <= static_cast<int32_t>(MomentumState::A))
        return static_cast<MomentumState>(*number);
    return std::nullopt;
}
