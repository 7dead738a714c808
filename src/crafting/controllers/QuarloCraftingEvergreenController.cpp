/*
 * Moves the single-player plan along by exchanging plan, progress and jackpot requests with the
 * server and keeping the results in the shared QuarloCraftingModel. A refresh asks for the active
 * plan first and the user's progress second, and StoreProgress writes the progress into the model
 * and announces it. The plan state held there then decides whether a substitute village is shown
 * and whether a jackpot may be claimed, and a claim can itself change that state. SetCraftingComms
 * must have run before any request. Since a refresh can change the model during a wait, methods
 * ask for Instance() again afterwards.
 */
#include "crafting/controllers/QuarloCraftingEvergreenController.h"

#include <memory>
#include <string>
#include <utility>

#include "crafting/comms/CraftingRestCommsEvergreen.h"
#include "crafting/comms/CraftingSocketCommsEvergreen.h"
#include "crafting/model/QuarloCraftingModel.h"
#include "platform/contract/IGoodsGameAdapter.h"
#include "platform/contract/IPopupGameAdapter.h"
#include "platform/logging/QuarloLogger.h"

namespace {

// The two states a collected plan jackpot can lead to that make the callers refresh the plan.
bool AwardedOrReactivated(CraftingPlanState state) {
    return state == CraftingPlanState::Awarded || state == CraftingPlanState::Reactivated;
}

}  // namespace

void QuarloCraftingEvergreenController::SetCraftingComms(const std::string& restUrl) {
    // The pointer kept here does not own anything: the base's comms owns the object. The two must
    // be replaced together, or this one would point at a destroyed object.
    _evergreenComms = InstallComms<CraftingSocketCommsEvergreen, CraftingRestCommsEvergreen,
                                   ICraftingEvergreenComms>(restUrl);
}

engine::Task<void> QuarloCraftingEvergreenController::FetchServerData(bool antiCacheModel) {
    return FetchByUpdate(antiCacheModel);
}

// Each step has its own test for data at hand, so an unforced call fetches just what is lacking:
// with plan id 7 held but no tier, only the progress is requested. A failed first step stops the
// second.
engine::Task<bool> QuarloCraftingEvergreenController::UpdateCraftingData(bool antiCacheModel) {
    engine::Task<bool> plan = RefreshActivePlan(antiCacheModel);
    if (!co_await plan)
        co_return false;
    engine::Task<bool> progress = RefreshPlanProgress(antiCacheModel);
    co_return co_await progress;
}

engine::Task<bool> QuarloCraftingEvergreenController::RefreshActivePlan(bool antiCacheModel) {
    QuarloCraftingModel& model = QuarloCraftingModel::Instance();
    // An id of 0 counts as no plan at hand, so a reply that carries 0 is asked for again next
    // time. A negative id counts as held.
    if (!antiCacheModel && model.PlanId != 0) {
        QuarloLogger::Debug("Already have plan id " + std::to_string(model.PlanId) +
                            ", skipping active plan refresh.");
        co_return true;
    }
    QuarloLogger::DebugFormat(
        "Fetching active plan as we don't have it yet, or we are forcing a refresh. "
        "Anticache: {0}",
        antiCacheModel);
    std::shared_ptr<CraftingActivePlansResponseModel> plan =
        co_await _evergreenComms->GetActivePlans();
    if (plan == nullptr) {
        QuarloLogger::Error("Crafting failed to fetch active plan.");
        // Raised on this failure too, with the held data unchanged, so listeners must not take the
        // event as proof of a new plan. On success it is left to StoreProgress, once the progress
        // is in as well.
        OnPlanUpdatedInvoke();
        co_return false;
    }
    QuarloCraftingModel& current = QuarloCraftingModel::Instance();
    current.PlanId = plan->PlanId;
    if (plan->PlanId < 0)
        QuarloLogger::Warn(
            "Crafting active plan ID is negative. This is not supposed to happen, but at the same "
            "time has no affect on anything client-side.");
    QuarloLogger::Debug("Crafting successfully fetched plan id " + std::to_string(plan->PlanId));
    co_return true;
}

// Takes over a whole progress reply, for refreshes and cheats alike. Empty fields overwrite held
// ones: a reply without a tier clears the tier, and the next unforced refresh then fetches again.
// The plan id is not part of it.
void QuarloCraftingEvergreenController::StoreProgress(
    const CraftingUserPlanProgressResponseModel& progress) {
    QuarloCraftingModel& model = QuarloCraftingModel::Instance();
    model.Tier = progress.Tier;
    // An empty list is logged but stored all the same; StructureClicked then refuses every index.
    if (model.Tier != nullptr && model.Tier->Structures() != nullptr &&
        model.Tier->Structures()->empty())
        QuarloLogger::Error("No structures parsed from plan progress response.");
    model.Ftue = progress.Ftue;
    model.PlanState = progress.PlanState;
    model.CurrentVillageBundlePath = progress.CurrentVillageBundlePath;
    model.NextVillageBundlePath = progress.NextVillageBundlePath;
    model.CraftingLevel = progress.CraftingLevel;
    if (progress.CraftingLevel < 0)
        QuarloLogger::Warn(
            "Crafting village level is negative. This is not supposed to happen, but at the same "
            "time has no affect on anything client-side.");
    // The balance may raise its own event, so it comes after the other fields; the plan event
    // comes last, when the model is complete.
    UpdateCraftingBalance(progress.TokenBalance, progress.TokenGoodsBalance);
    OnPlanUpdatedInvoke();
}

engine::Task<bool> QuarloCraftingEvergreenController::RefreshPlanProgress(bool antiCacheModel) {
    // The tier stands for the whole progress: while one is held, an unforced call sends nothing
    // and raises no event.
    if (!antiCacheModel && QuarloCraftingModel::Instance().Tier != nullptr) {
        QuarloLogger::Debug("Skipping 'GetUserPlanProgress' because we already have the data.");
        co_return true;
    }
    QuarloLogger::DebugFormat(
        "Fetching plan progress as we don't have it yet, or we are forcing a "
        "refresh. Anticache: {0}",
        antiCacheModel);
    std::shared_ptr<CraftingUserPlanProgressResponseModel> progress =
        co_await _evergreenComms->GetUserPlanProgress();
    if (progress == nullptr) {
        QuarloLogger::Debug(
            "Stopping 'RefreshPlanProgress' early because GetUserPlanProgress failed.");
        co_return false;
    }
    StoreProgress(*progress);
    QuarloLogger::Debug("Plan progress fetched successfully.");
    co_return true;
}

// Gives a failed plan one more chance, then settles for the fallback village.
engine::Task<engine::GameObject*> QuarloCraftingEvergreenController::NoPlanVillage() {
    const CraftingPlanState state = QuarloCraftingModel::Instance().PlanState;
    // A failed request or download left this state, not the server's word:
    // one more request per opening before the fallback village.
    if (planRetryLeft) {
        // Used up before the request goes out, so that coming back here through
        // CreateAndReturnFallbackVillageIfNeeded cannot ask again and loop.
        planRetryLeft = false;
        QuarloLogger::Debug(std::string("Crafting plan state is '") + PlanStateName(state) +
                            "' after a failure; asking the server once more.");
        engine::Task<bool> refreshed = UpdateCraftingData(true);
        if (co_await refreshed) {
            const CraftingPlanState now = QuarloCraftingModel::Instance().PlanState;
            // A usable state is judged from the start: Completed, for example, goes on to collect
            // the plan's jackpot. A refresh that succeeds but still reports NoPlan or Unknown ends
            // at the fallback village.
            if (now != CraftingPlanState::NoPlan && now != CraftingPlanState::Unknown)
                co_return co_await CreateAndReturnFallbackVillageIfNeeded();
        }
    }
    QuarloLogger::Debug(std::string("Failed getting crafting plan beforehand, plan state is '") +
                        PlanStateName(QuarloCraftingModel::Instance().PlanState) +
                        "', so we will not try again.");
    co_return co_await LoadFallbackVillage();
}

engine::Task<engine::GameObject*> QuarloCraftingEvergreenController::RefreshAfterAward() {
    QuarloLogger::Debug("Plan is marked as awarded or reactivated, fetching plan data again.");
    // Forced, because the finished plan's id and tier may still be in the model: an unforced
    // refresh would skip both requests, report success and leave the old plan in place.
    engine::Task<bool> refreshed = UpdateCraftingData(true);
    if (co_await refreshed)
        co_return nullptr;
    QuarloLogger::Debug("No plan found after refresh, user is out of content.");
    // Stored before the village loads, so the next call of CreateAndReturnFallbackVillageIfNeeded
    // goes straight to this village until a refresh brings another state.
    QuarloCraftingModel::Instance().PlanState = CraftingPlanState::NoMoreContent;
    co_return co_await LoadNoMoreContentVillage();
}

engine::Task<engine::GameObject*>
QuarloCraftingEvergreenController::CreateAndReturnFallbackVillageIfNeeded() {
    // A null result tells the caller that no substitute is needed and the tier's own village can
    // be loaded. The state is read once for the choice; branches that wait read it again from the
    // model.
    const CraftingPlanState state = QuarloCraftingModel::Instance().PlanState;
    switch (state) {
        case CraftingPlanState::NoPlan:
        case CraftingPlanState::Unknown:
            co_return co_await NoPlanVillage();
        case CraftingPlanState::NoMoreContent:
            QuarloLogger::Debug("No more crafting content to complete.");
            co_return co_await LoadNoMoreContentVillage();
        case CraftingPlanState::Completed: {
            engine::Task<bool> collected = TryCollectPlanJackpot();
            if (!co_await collected) {
                QuarloLogger::Debug(
                    "Unable to collect the completed plan's jackpot; showing the fallback "
                    "village.");
                co_return co_await LoadFallbackVillage();
            }
            // The next village load fetches the village again.
            villagePrefab.reset();
            // The claim stores the plan state its reply carried, so the state is read anew here.
            // From Completed to Awarded the plan is fetched again; without a new state the held
            // plan stays.
            if (AwardedOrReactivated(QuarloCraftingModel::Instance().PlanState))
                co_return co_await RefreshAfterAward();
            co_return nullptr;
        }
        case CraftingPlanState::Awarded:
        case CraftingPlanState::Reactivated:
            co_return co_await RefreshAfterAward();
        default:
            co_return nullptr;
    }
}

engine::Task<void> QuarloCraftingEvergreenController::CheckJackpotAndTierCompleted(bool) {
    // Nothing to check without a tier, and no second popup while one is shown or another check is
    // still under way.
    if (QuarloCraftingModel::Instance().Tier == nullptr || TierCompletedInstance() != nullptr ||
        fetchingTierCompletedPopup)
        co_return;
    // Set before the first wait: two builds finishing close together would otherwise both pass the
    // test above and each show a popup. The guard clears it on every way out, the early returns
    // included.
    fetchingTierCompletedPopup = true;
    ClearOnExit clear{fetchingTierCompletedPopup};
    engine::Task<bool> load = LoadContentContainers();
    const bool loaded = co_await load;
    if (!loaded || CraftingContentContainer() == nullptr) {
        QuarloLogger::Error(
            "Unable to load CraftingContentContainer. Make sure it was provided to the "
            "IContentContainerGameAdapter implementation.");
        co_return;
    }
    QuarloCraftingModel& model = QuarloCraftingModel::Instance();
    // Tested only after the container has come, since a refresh during that wait can replace the
    // tier or change its state.
    if (model.Tier == nullptr || model.Tier->State != CraftingTierState::Completed)
        co_return;
    // Drops a jackpot left from before, so that the popup does not start with goods that are not
    // the result of its own claim.
    model.JackpotModel = nullptr;
    co_await ShowTierCompletedPopup();
}

engine::Task<void> QuarloCraftingEvergreenController::ClaimJackpotAndUpdateModel() {
    // False also means that the plan is simply not completed, so it does not keep the tier's
    // jackpot from being tried below.
    engine::Task<bool> planCollected = TryCollectPlanJackpot();
    if (co_await planCollected) {
        if (AwardedOrReactivated(QuarloCraftingModel::Instance().PlanState)) {
            QuarloLogger::Debug("Plan jackpot collected; refreshing the plan before the tier's.");
            engine::Task<bool> refreshed = UpdateCraftingData(false);
            if (!co_await refreshed)
                co_return;
        }
    } else {
        QuarloLogger::Debug("failed claiming jackpot for plan.");
    }
    engine::Task<bool> tierCollected = TryCollectTierJackpot();
    if (co_await tierCollected)
        co_await UpdateCraftingData(false);
    else
        QuarloLogger::Debug("failed claiming jackpot for Tier.");
}

engine::Task<bool> QuarloCraftingEvergreenController::TryCollectPlanJackpot() {
    // Sends a request only for a completed plan. Once a reply has moved the state on, say to
    // Awarded, a further call ends here with false and claims nothing.
    if (QuarloCraftingModel::Instance().PlanState != CraftingPlanState::Completed)
        co_return false;
    QuarloLogger::Debug(
        "Plan is marked as completed, claiming jackpot and moving on to the next plan.");
    std::shared_ptr<CraftingJackpotResponseModel> jackpot =
        co_await _evergreenComms->CollectPlanJackpot();
    if (jackpot == nullptr) {
        QuarloLogger::Debug("failed claiming jackpot for plan.");
        co_return false;
    }
    // Stored before the host hears of the goods, so that code run by that call sees the new state.
    // A reply without a state leaves the old one.
    if (jackpot->PlanState)
        QuarloCraftingModel::Instance().PlanState = *jackpot->PlanState;
    if (GoodsGameAdapter != nullptr)
        GoodsGameAdapter->OnGoodsClaimed(jackpot->Jackpot, nullptr, {}, true);
    QuarloLogger::Debug("Plan jackpot collected");
    co_return true;
}

engine::Task<bool> QuarloCraftingEvergreenController::TryCollectTierJackpot() {
    {
        // The block ends the reference's life before the request, so the code after the wait
        // cannot use it by mistake.
        const QuarloCraftingModel& model = QuarloCraftingModel::Instance();
        if (model.Tier == nullptr || model.Tier->State != CraftingTierState::Completed)
            co_return false;
    }
    QuarloLogger::Debug(
        "Tier is marked as completed, claiming jackpot and moving on to the next Tier.");
    std::shared_ptr<CraftingJackpotResponseModel> jackpot =
        co_await _evergreenComms->CollectTierJackpot();
    if (jackpot == nullptr) {
        // The empty list tells listeners that the claim is over and brought nothing. A tier that
        // is not completed returns above without an event.
        OnJackpotCollectedInvoke(QuarloGoodsList());
        co_return false;
    }
    QuarloCraftingModel& model = QuarloCraftingModel::Instance();
    model.JackpotModel = jackpot;
    // The tier may have been cleared while the request was out. Marking it Awarded here makes the
    // test at the top refuse a second claim for the same tier.
    if (model.Tier != nullptr)
        model.Tier->State = CraftingTierState::Awarded;
    if (jackpot->PlanState)
        model.PlanState = *jackpot->PlanState;
    if (GoodsGameAdapter != nullptr)
        GoodsGameAdapter->OnGoodsClaimed(jackpot->Jackpot, nullptr, {}, true);
    QuarloLogger::Debug("Tier jackpot collected");
    // Last, so that listeners find the jackpot, the tier state and the plan state already in the
    // model.
    OnJackpotCollectedInvoke(jackpot->Jackpot);
    co_return true;
}

#if GONDEL_DEV_TOOLS

engine::Task<void> QuarloCraftingEvergreenController::CheatAlmostCompleteTier() {
    if (PopupGameAdapter != nullptr)
        PopupGameAdapter->ShowLoading();
    engine::Task<std::shared_ptr<CraftingUserPlanProgressResponseModel>> request =
        _evergreenComms->CheatAlmostCompleteTier();
    if (std::shared_ptr<CraftingUserPlanProgressResponseModel> progress = co_await request) {
        // The reply is a full progress record, so it goes the same way as a refresh. The check
        // after it shows the popup only if the stored tier is in fact completed.
        StoreProgress(*progress);
        co_await CheckJackpotAndTierCompleted(true);
    }
    if (PopupGameAdapter != nullptr)
        PopupGameAdapter->CloseLoading();
}

engine::Task<void> QuarloCraftingEvergreenController::CheatSetTier(int32_t tierId) {
    if (PopupGameAdapter != nullptr)
        PopupGameAdapter->ShowLoading();
    engine::Task<std::shared_ptr<CraftingUserPlanProgressResponseModel>> request =
        _evergreenComms->CheatSetTier(tierId);
    if (std::shared_ptr<CraftingUserPlanProgressResponseModel> progress = co_await request) {
        // Must come before LoadVillage, which would otherwise choose the village from the previous
        // tier's level and bundle path.
        StoreProgress(*progress);
        co_await LoadVillage(true, {});
    }
    if (PopupGameAdapter != nullptr)
        PopupGameAdapter->CloseLoading();
}

#endif
