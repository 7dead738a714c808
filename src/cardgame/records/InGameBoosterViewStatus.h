#pragma once

#include <cstdint>

// How an in-game booster button shows.
enum class InGameBoosterViewStatus : int32_t {
    Hide = 0,
    Locked = 1,
    Active = 2,
};
