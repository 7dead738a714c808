#pragma once

#include <cstdint>

// The state of a mission. It travels as one letter; the value is the
// character code of the upper-cased letter, so a letter of no state reads
// as a value outside these.
enum class MissionStatus : int32_t {
    Active = 73,     // "I"
    Completed = 67,  // "C"
    Awarded = 65,    // "A"
    Pending = 76,    // "L"
};
