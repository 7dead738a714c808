/*
 * Turns one server configuration into the state that drives the village and the popups, and runs
 * attacks on other villages as separate requests. UpdateCraftingData fills QuarloCraftingModel,
 * and the fallback, popup and claim steps decide from that model. SetCraftingComms has to run
 * before a request, since each goes through _socialComms, which is null until then. The popup
 * check and the claim share the jackpot record, whose state tells whether its goods are still to
 * be handed over. Attack data stays out of the model and travels through the events.
 */
#include "crafting/controllers/QuarloCraftingSocialController.h"

#include <exception>
#include <utility>

#include "crafting/comms/CraftingConfigResponseModel.h"
#include "crafting/comms/CraftingRestCommsSocial.h"
#include "crafting/comms/CraftingSocketCommsSocial.h"
#include "crafting/model/QuarloCraftingModel.h"
#include "crafting/popups/TierCompletedAbstractPopupView.h"
#include "engine/events/ExceptionText.h"
#include "platform/common/ActionUtilities.h"
#include "platform/common/GeneralUtilities.h"
#include "platform/contract/IGeneralGameAdapter.h"
#include "platform/contract/IGoodsGameAdapter.h"
#include "platform/logging/QuarloLogger.h"

void QuarloCraftingSocialController::SetCraftingComms(const std::string& restUrl) {
    _socialComms =
        InstallComms<CraftingSocketCommsSocial, CraftingRestCommsSocial, ICraftingSocialComms>(
            restUrl);
}

engine::Task<void> QuarloCraftingSocialController::FetchServerData(bool antiCacheModel) {
    return FetchByUpdate(antiCacheModel);
}

engine::Task<bool> QuarloCraftingSocialController::UpdateCraftingData(bool antiCacheModel) {
    // A held tier counts as the whole configuration: the call succeeds without a request and
    // without raising the plan-updated event. After a reply without a tier, the next call asks
    // again even with anti-cache off.
    if (!antiCacheModel && QuarloCraftingModel::Instance().Tier != nullptr) {
        QuarloLogger::Debug("Skipping 'GetUserPlanProgress' because we already have the data.");
        co_return true;
    }
    std::shared_ptr<CraftingConfigResponseModel> config =
        co_await _socialComms->GetCraftingConfig();
    // The event is raised on failure too; the model keeps its earlier values, so listeners read
    // the old tier and balance.
    if (config == nullptr) {
        QuarloLogger::Error("Crafting failed to fetch active config.");
        OnPlanUpdatedInvoke();
        co_return false;
    }
    QuarloCraftingModel& model = QuarloCraftingModel::Instance();
    model.PlanId = config->Tier != nullptr ? config->Tier->Id : 0;
    model.SetTokenBalance(config->TokenBalance);
    model.Tier = config->Tier;
    model.Ftue = config->Ftue;
    model.PlanState = config->PlanState;
    model.CurrentVillageBundlePath = config->CurrentVillageBundlePath;
    model.NextVillageBundlePath = config->NextVillageBundlePath;
    model.CraftingLevel = config->CraftingLevel;
    // The record is replaced whole, so an Awarded mark set by a claim lasts only until the next
    // successful request.
    model.JackpotModel = config->Jackpot;
    OnPlanUpdatedInvoke();
    // The next village load fetches the village of this configuration.
    villagePrefab.reset();
    QuarloLogger::Debug("Config progress fetched successfully.");
    co_return true;
}

engine::Task<engine::GameObject*>
QuarloCraftingSocialController::CreateAndReturnFallbackVillageIfNeeded() {
    const CraftingPlanState state = QuarloCraftingModel::Instance().PlanState;
    if (state == CraftingPlanState::NoMoreContent) {
        QuarloLogger::Debug("No more crafting content to complete.");
        co_return co_await LoadNoMoreContentVillage();
    }
    if (state != CraftingPlanState::Unknown)
        co_return nullptr;
    // A failed request left this state, not the server's word: one more
    // request per opening before the fallback village.
    if (planRetryLeft) {
        // Cleared before the await, so a second call arriving during the request goes to the
        // fallback village instead of asking again.
        planRetryLeft = false;
        QuarloLogger::Debug(
            "Crafting plan state is 'Unknown' after a failure; asking the server once more.");
        // Anti-cache is on because a held tier would otherwise end the update without a request.
        engine::Task<bool> refreshed = UpdateCraftingData(true);
        // The call to itself goes no deeper, as the state is no longer Unknown: NoMoreContent
        // gives the end-of-content village, InProgress gives null. A failed request or a reply
        // that still says Unknown falls through to the fallback village.
        if (co_await refreshed &&
            QuarloCraftingModel::Instance().PlanState != CraftingPlanState::Unknown)
            co_return co_await CreateAndReturnFallbackVillageIfNeeded();
    }
    QuarloLogger::Debug(std::string("Failed getting crafting plan beforehand, plan state is '") +
                        PlanStateName(QuarloCraftingModel::Instance().PlanState) +
                        "', so we will not try again.");
    co_return co_await LoadFallbackVillage();
}

engine::Task<void> QuarloCraftingSocialController::CheckJackpotAndTierCompleted(
    bool showTierCompletedPopup) {
    if (QuarloCraftingModel::Instance().Tier == nullptr || TierCompletedInstance() != nullptr ||
        TierAssignJackpotCollectInstance() != nullptr || fetchingTierCompletedPopup)
        co_return;
    // One check at a time: a second one while this one fetches or shows a
    // popup would show it twice.
    fetchingTierCompletedPopup = true;
    // Clears the flag on every way out, early returns and exceptions included; left set, it would
    // block all later checks.
    ClearOnExit clear{fetchingTierCompletedPopup};
    engine::Task<bool> load = LoadContentContainers();
    const bool loaded = co_await load;
    if (!loaded || CraftingContentContainer() == nullptr) {
        QuarloLogger::Error(
            "Unable to load CraftingContentContainer. Make sure it was provided to the "
            "IContentContainerGameAdapter implementation.");
        co_return;
    }
    const QuarloCraftingModel& model = QuarloCraftingModel::Instance();
    // Tested again, since the model may have changed while the containers loaded.
    if (model.Tier == nullptr || model.JackpotModel == nullptr)
        co_return;
    // Read once: the popups change the record, and the choice below is
    // made on the states the check started with.
    const CraftingTierState tierState = model.Tier->State;
    const std::optional<JackpotState> jackpotState = model.JackpotModel->JackpotState;
    // An empty state compares unequal to the eligible one, so a record without a state counts as
    // not of the assignment.
    const bool atAssignment = jackpotState == JackpotState::EligibleAtTheAssignment;
    if (tierState == CraftingTierState::InProgress && atAssignment) {
        engine::Task<void> assign = ShowTierAssignJackpotCollectPopup();
        co_await assign;
    }
    // At most one of the two popups shows, as they need different tier states. A Completed tier
    // with an assignment jackpot shows neither, and the flag holds back this popup only.
    if (showTierCompletedPopup && tierState == CraftingTierState::Completed && !atAssignment) {
        engine::Task<void> completed = ShowTierCompletedPopup();
        co_await completed;
    }
}

engine::Task<void> QuarloCraftingSocialController::ShowTierAssignJackpotCollectPopup() {
    const std::shared_ptr<const ::CraftingContentContainer> container = CraftingContentContainer();
    std::shared_ptr<engine::Template> popupTemplate;
    if (container)
        popupTemplate = co_await container->GetTierAssignJackpotCollectPopupView();
    if (!popupTemplate) {
        QuarloLogger::Error(
            "Unable to load JackpotCollectPopupView from CraftingContentContainer. Make sure it "
            "was provided to CraftingContentContainer.");
        co_return;
    }
    QuarloLogger::Info(
        "Player has a starting tier assign jackpot, display the jackpot collect popup.");
    // The reference passed here is the one CheckJackpotAndTierCompleted tests, which keeps a later
    // check from showing a second popup.
    ShowJackpotPopup(popupTemplate, _tierAssignJackpotCollectInstance);
}

engine::Task<void> QuarloCraftingSocialController::ClaimJackpotAndUpdateModel() {
    const std::shared_ptr<CraftingJackpotResponseModel> jackpot =
        QuarloCraftingModel::Instance().JackpotModel;
    // A record with no state still pays, as an empty state differs from Awarded; a record with
    // empty goods is neither paid nor marked.
    if (jackpot != nullptr && !jackpot->Jackpot.Goods.empty() &&
        jackpot->JackpotState != JackpotState::Awarded) {
        // A copy, so the host and the event get the same goods even if a handler changes the
        // record.
        const QuarloGoodsList goods = jackpot->Jackpot;
        // Handed over once: the record stays in the model (the held tier
        // is not asked again), and the next check or claim must not pay it
        // a second time.
        jackpot->JackpotState = JackpotState::Awarded;
        if (GoodsGameAdapter != nullptr)
            GoodsGameAdapter->OnGoodsClaimed(goods, nullptr, {}, true);
        OnJackpotCollectedInvoke(goods);
    }
    // With a tier held this returns without a request, keeping the Awarded record; it asks the
    // server only when there is no tier.
    engine::Task<bool> update = UpdateCraftingData(false);
    co_await update;
}

engine::Task<void> QuarloCraftingSocialController::OpenAttack(std::optional<int64_t> userId,
                                                              int32_t attackMultipleRewards) {
    engine::Task<std::shared_ptr<QuarloAttackModel>> request =
        _socialComms->GetVillageToAttack(userId);
    std::shared_ptr<QuarloAttackModel> village = co_await request;
    if (village == nullptr) {
        QuarloLogger::Error("Get village to attack data has failed");
        co_return;
    }
    // Set before the event, so its listeners find the multiplier in the model:
    // OpenAttack(std::nullopt, 2) delivers a model holding 2.
    village->AttackMultipleRewards = attackMultipleRewards;
    engine::Task<std::shared_ptr<engine::Template>> load = GetAttackVillagePrefab(village);
    std::shared_ptr<engine::Template> villageTemplate = co_await load;
    if (villageTemplate == nullptr) {
        QuarloLogger::Error("Unable to load the village to attack from its bundle '" +
                            village->CurrentVillageBundlePath.value_or("") + "'.");
        co_return;
    }
    ActionUtilities::SafeInvoke(OnAttackVillageCreated, village, villageTemplate);
}

engine::Task<std::shared_ptr<engine::Template>>
QuarloCraftingSocialController::GetAttackVillagePrefab(
    std::shared_ptr<QuarloAttackModel> villageToAttackModel) {
    if (villageToAttackModel == nullptr ||
        GeneralUtilities::IsMissingOrWhiteSpace(villageToAttackModel->CurrentVillageBundlePath))
        co_return nullptr;
    const std::string path = *villageToAttackModel->CurrentVillageBundlePath;
    QuarloLogger::Debug("Fetching the village to attack from " + path);
    const std::optional<std::string> host =
        GeneralGameAdapter ? GeneralGameAdapter->GetCdnBasePath() : std::nullopt;
    engine::Task<QuarloRemoteAssetManager::TemplateResult> fetch =
        remoteAssetManager.LoadTemplateFromAssetBundle(path, 0, false, {}, host);
    QuarloRemoteAssetManager::TemplateResult fetched = co_await fetch;
    // A template that arrives with a non-blank error text counts as failed and is dropped.
    if (!fetched.first ||
        (fetched.second && !GeneralUtilities::IsEmptyOrWhiteSpace(*fetched.second)))
        co_return nullptr;
    QuarloLogger::Debug("Village to attack loaded from " + path);
    co_return std::move(fetched.first);
}

engine::Task<void> QuarloCraftingSocialController::AttackStructure(
    int32_t structureIndex, std::shared_ptr<QuarloAttackModel> attackModel, int32_t numOfAttacks) {
    ActionUtilities::SafeInvoke(OnAttackStructureClicked, structureIndex);
    std::shared_ptr<CraftingAttackResponseModel> reply;
    std::string refused;
    try {
        engine::Task<std::shared_ptr<CraftingAttackResponseModel>> attack =
            _socialComms->AttackStructure(structureIndex, attackModel, numOfAttacks);
        reply = co_await attack;
    } catch (...) {
        // An attack that could not be sent is a failed one: the attack
        // screen and the buttons wait for its answer.
        refused = engine::DescribeCurrentException();
    }
    // A null reply without an exception lands here too; the colon and reason are added only when a
    // caught exception left a text.
    if (reply == nullptr)
        QuarloLogger::Error("Attack structure number " + std::to_string(structureIndex) +
                            " has failed" + (refused.empty() ? "" : ": " + refused));
    // Runs after success and failure alike with the same index, so each click event gets its
    // answer.
    ActionUtilities::SafeInvoke(OnAttackResponseReceived, structureIndex, reply);
}
