#pragma once

#ifdef GONDEL_DEV_TOOLS

#include <cstdint>

#include "cardgame/records/DTO.h"

// The answer to the set-phase-winner cheat "C6".
struct SetPhaseWinnerCheatCommandDTO : DTO {
    SetPhaseWinnerCheatCommandDTO(int32_t gameId, int32_t status)
        : GameId(gameId), Status(status) {}

    int32_t GameId = 0;
    int32_t Status = 0;
};

#endif  // GONDEL_DEV_TOOLS
