#pragma once

#include <cstdint>

// The state of a challenge. It travels as one letter; the value is the
// character code of the upper-cased letter, so a letter of no state reads
// as a value outside these.
enum class ChallengeStatus : int32_t {
    Locked = 76,     // "L"
    Active = 73,     // "I"
    Completed = 67,  // "C"
    Awarded = 65,    // "A"
};
