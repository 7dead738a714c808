#pragma once

#ifdef GONDEL_DEV_TOOLS

#include <cstdint>

// The colour buttons of the match cheats' menu. Their card colour letters:
// Yellow "Y", Blue "B", Red "R", Green "G", Black "L". Development builds only.
enum class CheatSelectedColor : int32_t {
    Yellow = 0,
    Blue = 1,
    Red = 2,
    Green = 3,
    Black = 4,
};

#endif  // GONDEL_DEV_TOOLS
