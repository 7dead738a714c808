#pragma once

#include <cstdint>

// The pre-game boosters by the server's "bId"; booster goods ("BX") carry
// the same number as their id.
enum class BoostersTypes : int32_t {
    King = 1,
    Plus2 = 2,
    ChangeColor = 3,
};
