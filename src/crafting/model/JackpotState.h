#pragma once

#include <cstdint>

// When a jackpot pays. Plain values: the jackpot reader turns the wire codes
// "A", "EA" and "EC" into them.
enum class JackpotState : int32_t {
    Awarded = 0,
    EligibleAtTheAssignment = 1,
    EligibleAtTierCompletion = 2,
};
