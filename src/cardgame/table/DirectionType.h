#pragma once

#include <cstdint>

// The way a card was swiped at the end of a drag.
enum class DirectionType : int32_t {
    None = 0,
    Left = 1,
    Right = 2,
    Up = 3,
    Down = 4,
};
