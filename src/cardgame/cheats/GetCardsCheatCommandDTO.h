#pragma once

#ifdef GONDEL_DEV_TOOLS

#include <cstdint>
#include <string>
#include <utility>

#include "cardgame/records/DTO.h"

// The answer to the get-cards cheat "C2".
struct GetCardsCheatCommandDTO : DTO {
    GetCardsCheatCommandDTO(int32_t gameId, std::string updatedHand, int32_t status)
        : GameId(gameId), UpdatedHand(std::move(updatedHand)), Status(status) {}

    int32_t GameId = 0;
    // The hand after the cards were added, as the server wrote it.
    std::string UpdatedHand;
    int32_t Status = 0;
};

#endif  // GONDEL_DEV_TOOLS
