#pragma once

#include <cstdint>
#include <utility>

#include "cardgame/records/DTO.h"
#include "gondel/rules/phases/NewPhaseData.h"

// The start of a new phase "S2".
struct GondelStartPhaseCommandDTO : DTO {
    GondelStartPhaseCommandDTO(int32_t gameId, int32_t phaseNumber, int32_t position,
                               ::NewPhaseData newPhaseData, int32_t nextPlayingPosition)
        : GameID(gameId),
          NewPhaseData(std::move(newPhaseData)),
          NextPlayingPosition(nextPlayingPosition),
          PhaseNumber(phaseNumber),
          Position(position) {}

    int32_t GameID = 0;
    ::NewPhaseData NewPhaseData;
    int32_t NextPlayingPosition = 0;
    // The phase that starts.
    int32_t PhaseNumber = 0;
    // The seat that completed its phase.
    int32_t Position = 0;
};
