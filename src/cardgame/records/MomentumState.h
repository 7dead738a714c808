#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The momentum (win-streak bonus) state as the server names it by letter.
enum class MomentumState : int32_t {
    N = 0,
    L = 1,
    I = 2,
    A = 3,
};

// The state a text names: its letter in the case received, or a decimal
// number taken as the value; N for anything else.
MomentumState ParseMomentumState(const std::string& text);

// Only the states the game knows: the four letters in the case received, or
// the number of one of them (0 to 3); none for any other text.
std::optional<MomentumState> TryParseMomentumState(const std::string& text);
