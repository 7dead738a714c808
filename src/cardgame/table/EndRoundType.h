#pragma once

#ifdef GONDEL_DEV_TOOLS

#include <cstdint>

// How the end-round cheat "C5" ends the round or the game.
enum class EndRoundType : int32_t {
    WinRound = 1,
    LoseRound = 2,
    WinGame = 3,
    LoseGame = 4,
    TieGame = 5,
};

#endif  // GONDEL_DEV_TOOLS
