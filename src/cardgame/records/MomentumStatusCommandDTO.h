/*
 * Carries a seat's momentum status with its win and game counts, stored just as the caller passes
 * them.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "cardgame/records/DTO.h"

// The momentum status "GK".
struct MomentumStatusCommandDTO : DTO {
    MomentumStatusCommandDTO(int32_t gameId, int32_t playerPosition, std::string momentumStatus,
                             int32_t winGames, int32_t totalGames)
        : GameId(gameId),
          PlayerPosition(playerPosition),
          MomentumStatus(std::move(momentumStatus)),
          WinGames(winGames),
          TotalGames(totalGames) {}

    int32_t GameId = 0;
    int32_t PlayerPosition = 0;
    // Stays text in this record; turning it into a MomentumState is left to the reader of the
    // field.
    std::string MomentumStatus;
    // Games won in a row.
    int32_t WinGames = 0;
    int32_t TotalGames = 0;
};
