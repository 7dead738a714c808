#pragma once

#include <cstdint>

// The player's new level after a match ("lDa" of "F2").
struct EndMatchLevelUpdateData {
    // "xp".
    int64_t CurrentExp = 0;
    // "xTd".
    int64_t ExpThreshold = 0;
    // "lel".
    int32_t Level = 0;
};
