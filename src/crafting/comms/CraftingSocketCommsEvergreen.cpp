/*
 * Gives the evergreen operations the same immediate failure as the basic ones: every method hands
 * ClassName and its own name to the inherited NotImplemented and returns that finished task.
 * Nothing is sent or stored, so calls may come in any order.
 */
#include "crafting/comms/CraftingSocketCommsEvergreen.h"

namespace {

using ProgressRecord = std::shared_ptr<CraftingUserPlanProgressResponseModel>;
using JackpotRecord = std::shared_ptr<CraftingJackpotResponseModel>;

}  // namespace

engine::Task<std::shared_ptr<CraftingActivePlansResponseModel>>
CraftingSocketCommsEvergreen::GetActivePlans() {
    return NotImplemented<std::shared_ptr<CraftingActivePlansResponseModel>>(ClassName(),
                                                                             "GetActivePlans");
}

engine::Task<ProgressRecord> CraftingSocketCommsEvergreen::GetUserPlanProgress() {
    // All results here are shared pointers, so the caller receives null and has to test for it
    // before reading any progress or jackpot.
    return NotImplemented<ProgressRecord>(ClassName(), "GetUserPlanProgress");
}

#if GONDEL_DEV_TOOLS
engine::Task<ProgressRecord> CraftingSocketCommsEvergreen::CheatAlmostCompleteTier() {
    return NotImplemented<ProgressRecord>(ClassName(), "CheatAlmostCompleteTier");
}

// The tier number has no name because it is neither checked nor logged.
engine::Task<ProgressRecord> CraftingSocketCommsEvergreen::CheatSetTier(int32_t) {
    return NotImplemented<ProgressRecord>(ClassName(), "CheatSetTier");
}
#endif

engine::Task<JackpotRecord> CraftingSocketCommsEvergreen::CollectTierJackpot() {
    return NotImplemented<JackpotRecord>(ClassName(), "CollectTierJackpot");
}

engine::Task<JackpotRecord> CraftingSocketCommsEvergreen::CollectPlanJackpot() {
    return NotImplemented<JackpotRecord>(ClassName(), "CollectPlanJackpot");
}
