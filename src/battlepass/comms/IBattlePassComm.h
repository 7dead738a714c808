#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "engine/data/Json.h"
#include "engine/tasks/Task.h"
#include "platform/rest/status/ResponseStatus.h"

// The battle pass's server as its controller calls it: the active plan, the
// player's progress, the stage claims and, in development builds, the reset
// of ended plans. Each operation writes what it receives into
// BattlePassModel and reports failures to the host's comms adapter; none
// faults. Main thread only.
class IBattlePassComm {
public:
    virtual ~IBattlePassComm() = default;

    // 0. The active plan: 0 when one was received, -1 without an answer, 1
    // when the server has no plan, else the server's error number.
    virtual engine::Task<int32_t> GetActivePlans() = 0;
    // 1. The player's progress and tiers.
    virtual engine::Task<void> GetUserPlanProgress() = 0;
    // 2. Claims one stage of one tier: the prizes paid (a JSON array, or
    // none) and how the answer ended.
    virtual engine::Task<std::pair<std::optional<engine::Json>, ResponseStatus>> ClaimStagePrizes(
        int32_t tier, int32_t stage) = 0;
    // 3. Claims every ready stage of the tier, or of every eligible tier for
    // -1.
    virtual engine::Task<void> ClaimAllAvailStagesPrizes(int32_t specificTierId) = 0;
#if GONDEL_DEV_TOOLS
    // 4. Development aid: resets the ended plans of the current plan.
    virtual engine::Task<void> TryResetPlanCheat() = 0;
#endif
};
