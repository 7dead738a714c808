#pragma once

#include <cstdint>

#include "cardgame/records/DTO.h"

// The start of a turn "G3".
struct StartTurnCommandDTO : DTO {
    StartTurnCommandDTO(int32_t gameId, int32_t turnNumber, int32_t currentPlayingPosition,
                        int64_t startPlayingTime)
        : CurrentPlayingPosition(currentPlayingPosition),
          GameID(gameId),
          StartPlayingTime(startPlayingTime),
          TurnNumber(turnNumber) {}
    StartTurnCommandDTO(const StartTurnCommandDTO&) = default;

    // The seat whose turn starts.
    int32_t CurrentPlayingPosition = 0;
    int32_t GameID = 0;
    // The turn's start as Unix time in milliseconds (UTC).
    int64_t StartPlayingTime = 0;
    int32_t TurnNumber = 0;
};
