#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "battlepass/comms/IBattlePassComm.h"

// The battle pass over the game socket: not implemented, and chosen only
// when the controller is told to use the socket, which no caller does. Each
// operation logs the Error "BattlePassSocketImpl.<operation> is not
// implemented" and answers its failure value (-1, or nothing), so that
// nothing is thrown out of the module.
class BattlePassSocketImpl : public IBattlePassComm {
public:
    engine::Task<int32_t> GetActivePlans() override;
    engine::Task<void> GetUserPlanProgress() override;
    engine::Task<std::pair<std::optional<engine::Json>, ResponseStatus>> ClaimStagePrizes(
        int32_t tier, int32_t stage) override;
    engine::Task<void> ClaimAllAvailStagesPrizes(int32_t specificTierId) override;
#if GONDEL_DEV_TOOLS
    engine::Task<void> TryResetPlanCheat() override;
#endif
};
