#pragma once

#include <cstdint>

// The state in which the lava view opens; the view decides it.
enum class LavaMissionState : int32_t {
    OptIn = 1,     // the current challenge is locked and waits for the opt-in
    Lose = 2,      // opted in, locked again: the player dropped out
    Progress = 3,  // progress the player has not seen yet
    Win = 4,       // a completed challenge waits to be claimed
    NoChange = 5,  // nothing new since the last visit
};
