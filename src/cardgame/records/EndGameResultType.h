#pragma once

#include <cstdint>

// The client's result of a match.
enum class EndGameResultType : int32_t {
    Win = 0,
    WinFromResign = 1,
    WinFromTimeOut = 2,
    Lose = 3,
    Tie = 4,
    Resigned = 5,
    TimedOut = 6,
    NotSet = 7,
};
