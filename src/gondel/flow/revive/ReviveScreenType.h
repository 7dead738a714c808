#pragma once

#include <cstdint>

// The kinds of screen a revive popup walks through.
enum class ReviveScreenType : int32_t {
    GiveOpponentCard = 0,
    MomentumPanel = 1,
    AreYouSure = 2,
    Backpack = 3,
};
