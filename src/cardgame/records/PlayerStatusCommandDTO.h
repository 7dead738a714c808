#pragma once

#include <cstdint>

#include "cardgame/records/DTO.h"
#include "cardgame/records/PlayerStatusState.h"

// A player's status "G6"; the client makes such records itself while it
// reconnects (IsFromReconnect).
struct PlayerStatusCommandDTO : DTO {
    PlayerStatusCommandDTO(int32_t gameId, int32_t position, PlayerStatusState playerState)
        : GameID(gameId), PlayerState(playerState), Position(position) {}

    int32_t GameID = 0;
    bool IsFromReconnect = false;
    PlayerStatusState PlayerState = PlayerStatusState::Connected;
    // The seat concerned.
    int32_t Position = 0;
};
