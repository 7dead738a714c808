#pragma once

#include <cstdint>

// Where the slack of a partly filled row of a goods list goes.
enum class HorizontalAlignment : int32_t {
    Left = -1,
    Center = 0,
    Right = 1,
};
