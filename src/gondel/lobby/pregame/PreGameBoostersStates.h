#pragma once

#include <cstdint>

// What the pre-game booster panel makes of a booster (see
// PreGameBoosterModel::UpdateBoosterState).
enum class PreGameBoostersStates : int32_t {
    Locked = 0,
    Active = 1,
    TimeLimited = 2,
};
