#pragma once

#include <cstdint>

// The way the scrolling mission path advances: Up and Down scroll
// vertically, Left and Right horizontally.
enum class ScrollDirection : int32_t {
    Up = 0,
    Down = 1,
    Left = 2,
    Right = 3,
};
