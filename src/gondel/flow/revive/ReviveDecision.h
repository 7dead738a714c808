#pragma once

#include <cstdint>

// What the player chose at a revive offer; the first value of "GG".
enum class ReviveDecision : int32_t {
    Revive = 0,
    LoseGame = 1,
};
