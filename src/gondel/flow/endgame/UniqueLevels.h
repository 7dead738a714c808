#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// The difficulty of a table's unique level. Each value is the character code
// of the letter the server sends for it ("H" is HARD). NORMAL means no
// special difficulty.
enum class UniqueLevels : int32_t {
    HARD = 72,
    NORMAL = 78,
    SUPER_HARD = 83,
    BLITZ = 66,
    FREEZE = 70,
};

// The value's name as written in art keys ("SUPER_HARD").
std::string_view UniqueLevelsName(UniqueLevels level);
// The level whose code is letter, or nullopt for any other letter.
std::optional<UniqueLevels> UniqueLevelsFromCode(char letter);
