/*
 * Carries the end of a round as two integers.
 */
#pragma once

#include <cstdint>

#include "cardgame/records/DTO.h"

// The end of a round "G4".
struct EndRoundCommandDTO : DTO {
    EndRoundCommandDTO(int32_t gameId, int32_t startRoundTime)
        : GameID(gameId), StartRoundTime(startRoundTime) {}
    // Declaring this suppresses the implicit move constructor, so moving a record copies it.
    EndRoundCommandDTO(const EndRoundCommandDTO&) = default;

    int32_t GameID = 0;
    int32_t StartRoundTime = 0;
};
