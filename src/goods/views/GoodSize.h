#pragma once

#include <cstdint>
#include <string_view>

// The size class of a good view template; the values are the character
// codes of the size letters. Medium is the default wherever a size is
// optional; template dictionaries are keyed by it.
enum class GoodSize : int32_t {
    Medium = 77,  // 'M'
    Small = 83,   // 'S'
    Large = 76,   // 'L'
};

// The name log lines print for a size ("Medium", "Small", "Large"); the
// number for a value outside the enumeration.
std::string_view GoodSizeName(GoodSize size);
