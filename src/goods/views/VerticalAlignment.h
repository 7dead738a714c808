#pragma once

#include <cstdint>

// Where the empty rows of a goods list go.
enum class VerticalAlignment : int32_t {
    Bottom = -1,
    Center = 0,
    Top = 1,
};
