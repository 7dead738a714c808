#pragma once

#include <cstdint>

// The plan's state as the server sends it: one letter, whose character code
// is the value. 0 names no state (a fresh model, a missing letter).
enum class CraftingPlanState : int32_t {
    Unknown = 'U',
    InProgress = 'I',
    Completed = 'C',
    Awarded = 'A',
    Reactivated = 'R',
    NoPlan = 'P',
    NoMoreContent = 'M',
};
