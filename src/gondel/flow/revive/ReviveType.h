#pragma once

#include <cstdint>

// How a revive was paid; the second value of "GG".
enum class ReviveType : int32_t {
    LOSE_GAME = -1,
    RV = 0,
    GEMS_OR_COINS = 1,
};
