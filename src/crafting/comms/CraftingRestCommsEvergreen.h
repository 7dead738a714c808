#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "crafting/comms/CraftingRestComms.h"
#include "crafting/comms/ICraftingEvergreenComms.h"

// The single-player village's commands under the prefix "crafting":
// "getActivePlan", "getUserPlanProgress", "buildObject" ("objIdx"),
// "collectTierJackpot", "collectPlanJackpot", "setFtueCompleted"; and, in
// development builds, the tier cheats "almostCompleteCurrentTier" and
// "setTier" ("tOId") under "crafting/cheat". Every body is a JSON object of
// numbers, "{}" without arguments. Failures as CraftingRestComms says; the
// plan requests' failures also leave the model's plan state at NoPlan (or
// NoMoreContent for "eNr" 1).
//
//   CraftingRestCommsEvergreen comms(&commsAdapter, host);
//   auto progress = co_await comms.GetUserPlanProgress();   // null on failure
//
// One per evergreen controller, kept as long as it. Main thread only.
class CraftingRestCommsEvergreen : public CraftingRestComms, public ICraftingEvergreenComms {
public:
    CraftingRestCommsEvergreen(ICommsGameAdapter* commsAdapter, std::optional<std::string> restUrl);

    engine::Task<std::shared_ptr<CraftingBuildResponseModel>> Build(
        int32_t structureIndex) override;
    engine::Task<bool> CompleteFtue() override;
    // "cLvl", "mLvl" (also the highest level reached), "oCt", "oSe", "cGLt";
    // no opponent.
    CraftingStructureModel ParseStructureModel(const engine::Json& structure) override;
    // "tBe", "tBGLt", "tSe", the structure "oPs" (needed), "rGs".
    std::shared_ptr<CraftingBuildResponseModel> ParseBuildResponse(const Response& response,
                                                                   int32_t structureIndex) override;

    engine::Task<std::shared_ptr<CraftingActivePlansResponseModel>> GetActivePlans() override;
    engine::Task<std::shared_ptr<CraftingUserPlanProgressResponseModel>> GetUserPlanProgress()
        override;
#if GONDEL_DEV_TOOLS
    engine::Task<std::shared_ptr<CraftingUserPlanProgressResponseModel>> CheatAlmostCompleteTier()
        override;
    engine::Task<std::shared_ptr<CraftingUserPlanProgressResponseModel>> CheatSetTier(
        int32_t tierNumber) override;
#endif
    engine::Task<std::shared_ptr<CraftingJackpotResponseModel>> CollectTierJackpot() override;
    engine::Task<std::shared_ptr<CraftingJackpotResponseModel>> CollectPlanJackpot() override;

    // "pId".
    static std::shared_ptr<CraftingActivePlansResponseModel> ParseActivePlansResponse(
        const Response& response);
    // The progress, its tier (with the structures of "tPs") and tutorial
    // state; also the answer of both tier cheats.
    std::shared_ptr<CraftingUserPlanProgressResponseModel> ParseUserPlanProgressResponse(
        const Response& response);

private:
    ErrorHandler PlanHandler();
    ResponseParser<std::shared_ptr<CraftingUserPlanProgressResponseModel>> ProgressParser();
};
