#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "cardgame/records/DTO.h"

// The battle-pass progress at the end of a game "H5"; the meaning of the
// plan and vault states belongs to the battle pass.
struct BattlePassEndGameCommandDTO : DTO {
    BattlePassEndGameCommandDTO() = default;
    // The ten values in message order.
    BattlePassEndGameCommandDTO(int64_t playerId, std::string planState, int32_t totalProgress,
                                int32_t currentStage, int32_t currentThreshold,
                                int32_t currentProgress, int32_t unclaimedStages,
                                std::string vaultState, int32_t vaultBulkNumber, int32_t vaultPrize)
        : CurrentProgress(currentProgress),
          CurrentStage(currentStage),
          CurrentThreshold(currentThreshold),
          PlanState(std::move(planState)),
          PlayerId(playerId),
          TotalProgress(totalProgress),
          UnclaimedStages(unclaimedStages),
          VaultBulkNumber(vaultBulkNumber),
          VaultPrize(vaultPrize),
          VaultState(std::move(vaultState)) {}

    int32_t CurrentProgress = 0;   // [5]
    int32_t CurrentStage = 0;      // [3]
    int32_t CurrentThreshold = 0;  // [4]
    std::string PlanState;         // [1]
    // [0]; 64-bit like every user id.
    int64_t PlayerId = 0;
    int32_t TotalProgress = 0;    // [2]
    int32_t UnclaimedStages = 0;  // [6]
    int32_t VaultBulkNumber = 0;  // [8]
    int32_t VaultPrize = 0;       // [9]
    std::string VaultState;       // [7]
};
