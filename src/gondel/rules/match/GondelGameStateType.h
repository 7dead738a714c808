#pragma once

#include <cstdint>

// Where a running match stands when the client reconnects.
enum class GondelGameStateType : int32_t {
    Play = 0,
    // The seat in turn has used up its turn time and runs on its global timer.
    GlobalTime = 1,
    PreEndGame = 2,
};
