#pragma once

#include <cstdint>
#include <memory>

#include "crafting/comms/CraftingActivePlansResponseModel.h"
#include "crafting/comms/CraftingJackpotResponseModel.h"
#include "crafting/comms/CraftingUserPlanProgressResponseModel.h"
#include "engine/tasks/Task.h"

// What the single-player (evergreen) controller asks of the server besides
// ICraftingComms. Results as there: a new record, or null on failure. The
// tier cheats exist in development builds only.
class ICraftingEvergreenComms {
public:
    virtual ~ICraftingEvergreenComms() = default;

    virtual engine::Task<std::shared_ptr<CraftingActivePlansResponseModel>> GetActivePlans() = 0;
    virtual engine::Task<std::shared_ptr<CraftingUserPlanProgressResponseModel>>
    GetUserPlanProgress() = 0;
#if GONDEL_DEV_TOOLS
    virtual engine::Task<std::shared_ptr<CraftingUserPlanProgressResponseModel>>
    CheatAlmostCompleteTier() = 0;
    virtual engine::Task<std::shared_ptr<CraftingUserPlanProgressResponseModel>> CheatSetTier(
        int32_t tierNumber) = 0;
#endif
    virtual engine::Task<std::shared_ptr<CraftingJackpotResponseModel>> CollectTierJackpot() = 0;
    virtual engine::Task<std::shared_ptr<CraftingJackpotResponseModel>> CollectPlanJackpot() = 0;
};
