#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "crafting/comms/CraftingUserPlanProgressResponseModel.h"
#include "crafting/comms/ICraftingEvergreenComms.h"
#include "crafting/controllers/QuarloCraftingController.h"

// The single-player crafting controller: the active plan first, then the
// player's progress in it; a completed tier pays its tier jackpot and a
// completed plan its plan jackpot, each claimed on request; a plan the
// server reports missing, unknown or used up is replaced by the fallback or
// the end-of-content village.
//
// All data lives in QuarloCraftingModel; the controller keeps only its
// comms, which are also the base's. Main thread only.
class QuarloCraftingEvergreenController : public QuarloCraftingController {
public:
    using QuarloCraftingController::QuarloCraftingController;

    // Ends at once without a tier or while a check or a tier-completed
    // popup is under way; a Completed tier clears the jackpot record and
    // shows the popup. The flag is not read here.
    engine::Task<void> CheckJackpotAndTierCompleted(bool showTierCompletedPopup) override;
    // The active plan, then the progress; with anti-cache off neither is
    // asked while the model holds a plan id and a tier.
    engine::Task<bool> UpdateCraftingData(bool antiCacheModel) override;
    // The plan jackpot when the plan is Completed, then the tier jackpot.
    engine::Task<void> ClaimJackpotAndUpdateModel() override;
    engine::Task<void> FetchServerData(bool antiCacheModel) override;
    // REST comms for a host that is not blank, else the socket placeholder.
    void SetCraftingComms(const std::string& restUrl) override;
    // By the model's plan state: the fallback or end-of-content village, or
    // null when the plan's own village is to be loaded.
    engine::Task<engine::GameObject*> CreateAndReturnFallbackVillageIfNeeded() override;

    engine::Task<bool> RefreshActivePlan(bool antiCacheModel);
    engine::Task<bool> RefreshPlanProgress(bool antiCacheModel);
    engine::Task<bool> TryCollectPlanJackpot();
    engine::Task<bool> TryCollectTierJackpot();
#if GONDEL_DEV_TOOLS
    engine::Task<void> CheatAlmostCompleteTier();
    engine::Task<void> CheatSetTier(int32_t tierId);
#endif

private:
    // Stores a progress reply in the model, in the reply's order, and
    // raises OnPlanUpdated.
    void StoreProgress(const CraftingUserPlanProgressResponseModel& progress);
    engine::Task<engine::GameObject*> NoPlanVillage();
    engine::Task<engine::GameObject*> RefreshAfterAward();

    ICraftingEvergreenComms* _evergreenComms = nullptr;
};
