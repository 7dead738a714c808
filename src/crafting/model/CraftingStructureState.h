#pragma once

#include <cstdint>

// A structure's state: one letter on the wire, its character code the value
// (0: none was sent). Damaged comes from another player's attack.
enum class CraftingStructureState : int32_t {
    InProgress = 'I',
    Completed = 'C',
    Awarded = 'A',
    Damaged = 'D',
};
