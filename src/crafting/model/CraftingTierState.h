#pragma once

#include <cstdint>

// A tier's state: one letter on the wire, its character code the value (0:
// none was sent).
enum class CraftingTierState : int32_t {
    InProgress = 'I',
    Completed = 'C',
    Awarded = 'A',
    Unavailable = 'U',
};
