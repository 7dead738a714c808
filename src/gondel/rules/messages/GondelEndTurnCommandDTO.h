#pragma once

#include <cstdint>

#include "cardgame/records/DTO.h"

// The end of a turn "S4".
struct GondelEndTurnCommandDTO : DTO {
    GondelEndTurnCommandDTO(int32_t gameId, int32_t status, int32_t position)
        : GameID(gameId), Position(position), Status(status) {}

    int32_t GameID = 0;
    // The seat whose turn ended.
    int32_t Position = 0;
    int32_t Status = 0;
};
