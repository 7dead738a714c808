#pragma once

#include <cstdint>

// The look a pre-game booster button shows. Selected, LockedSelection and
// TimeLimited count as the player's choice when play is pressed.
enum class BoosterViewStatusType : int32_t {
    Locked = 0,
    Available = 1,
    Selected = 2,
    OutOfInventory = 3,
    LockedSelection = 4,
    TimeLimited = 5,
};
