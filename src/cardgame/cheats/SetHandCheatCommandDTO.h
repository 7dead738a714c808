#pragma once

#ifdef GONDEL_DEV_TOOLS

#include <cstdint>
#include <string>
#include <utility>

#include "cardgame/records/DTO.h"

// The answer to the set-hand cheat "C3".
struct SetHandCheatCommandDTO : DTO {
    SetHandCheatCommandDTO(int32_t gameId, std::string newHand, int32_t status)
        : GameId(gameId), NewHand(std::move(newHand)), Status(status) {}

    int32_t GameId = 0;
    // The new hand, as the server wrote it.
    std::string NewHand;
    int32_t Status = 0;
};

#endif  // GONDEL_DEV_TOOLS
