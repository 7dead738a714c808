#pragma once

#include <cstdint>

#include "cardgame/records/DTO.h"

// The framework part of the play-card answer "S1"; the game's record derives
// from it.
struct PlayCardCommandDTO : DTO {
    PlayCardCommandDTO(int32_t gameId, int32_t status, int32_t position)
        : GameID(gameId), Position(position), Status(status) {}
    PlayCardCommandDTO(const PlayCardCommandDTO&) = default;

    int32_t GameID = 0;
    // The seat that played.
    int32_t Position = 0;
    // 0 on success.
    int32_t Status = 0;
};
