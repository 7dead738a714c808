/*
 * Keeps the village's leave button in step with the portal, the running builds and the jackpot.
 * Events drive it: a structure click locks the button and records the index, and a finished comet
 * takes the index out and may unlock it. Entering the village, or a comet that unlocks the button,
 * also re-evaluates the delayed action reminder, which a leave cancels. The list of building
 * structures is the state that ties clicks to comets, and the cancellation source marks a reminder
 * that is still waiting.
 */
#include "crafting/views/CraftingLeaveButtonView.h"

#include <algorithm>
#include <limits>

#include "crafting/controllers/QuarloCraftingController.h"
#include "crafting/model/QuarloCraftingModel.h"
#include "crafting/views/BaseCraftingUIPortal.h"
#include "crafting/views/BaseCraftingVillageUI.h"
#include "crafting/model/CheapestUnfinishedCost.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Template.h"
#include "engine/core/Destroy.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Button.h"
#include "platform/common/GeneralUtilities.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/widgets/ButtonDoubleClickProtection.h"
#include "platform/widgets/ButtonUtils.h"

#include "crafting/comms/CraftingJackpotResponseModel.h"

namespace {

constexpr const char* TASK_NAME = "CraftingLeaveButtonView";

}  // namespace

void CraftingLeaveButtonView::Created() {
    if (!button)
        return;
    // The press is routed through the protection component, and other listeners are removed first
    // so that OnClick is the one action left on it. SetInteractable later uses the stored
    // reference for the same reason.
    ButtonDoubleClickProtection& protection = ButtonUtils::GetButtonDoubleClickProtection(*button);
    _protectedButton = &protection;
    protection.RemoveAllOtherListeners();
    protection.AddButtonClickedAction([this] { OnClick(); });
}

void CraftingLeaveButtonView::Enabled() {
    // Dropping old hooks first keeps a repeated enable from handling each event twice, which would
    // record a clicked index twice.
    m_subscriptions.clear();
    if (BaseCraftingUIPortal* portal = BaseCraftingUIPortal::Instance()) {
        m_subscriptions.push_back(
            portal->OnBeginEnterAnimation().AddScoped([this] { EnterAnimation(); }));
        m_subscriptions.push_back(
            portal->OnBeginLeaveAnimation().AddScoped([this] { LeaveAnimation(); }));
    } else {
        QuarloLogger::Warn(
            "Crafting UI Portal is null, so the leave button will not follow entering and "
            "leaving the village.");
    }
    if (QuarloCraftingController* controller = QuarloCraftingController::Instance()) {
        m_subscriptions.push_back(controller->OnStructureClicked.AddScoped(
            [this](int32_t index) { OnStructureClicked(index); }));
        m_subscriptions.push_back(controller->OnJackpotCollected.AddScoped(
            [this](const QuarloGoodsList& goods) { OnJackpotCollected(goods); }));
        m_subscriptions.push_back(
            controller->OnVillageInstantiated.AddScoped([this] { OnVillageInstantiated(); }));
    }
    // This event is static, so it is hooked even when there is no portal or controller yet.
    m_subscriptions.push_back(BaseCraftingVillageUI::OnCometFinished.AddScoped(
        [this](int32_t index) { OnStructureBuilt(index); }));
}

void CraftingLeaveButtonView::Disabled() {
    m_subscriptions.clear();
    // Comets that finish while the view is disabled are not heard here, so indexes kept from
    // before could hold the button locked after the next enable.
    buildingStructureIndexes.clear();
}

void CraftingLeaveButtonView::SetInteractable(bool interactable) {
    // Through the click protection, which applies it once its own block ends.
    if (ButtonDoubleClickProtection* protection = _protectedButton.Get())
        protection->SetButtonEnabled(interactable);
    else if (button)
        button->SetInteractable(interactable);
}

void CraftingLeaveButtonView::OnClick() {
    BaseCraftingUIPortal* portal = BaseCraftingUIPortal::Instance();
    if (portal == nullptr) {
        QuarloLogger::Warn("Crafting UI Portal is null, so the village can't be left.");
        return;
    }
    portal->Leave();
}

void CraftingLeaveButtonView::EnterAnimation() {
    if (engine::Animator* buttonAnimator = animator.Get())
        buttonAnimator->Play(ENTER_STATE);
    SetupActionReminder();
}

void CraftingLeaveButtonView::LeaveAnimation() {
    if (engine::Animator* buttonAnimator = animator.Get())
        buttonAnimator->Play(LEAVE_STATE);
    StopActionReminder();
}

// Locks the button and records one entry per click. After clicks on 2 and 3 the list is [2, 3];
// the comet for 2 leaves [3], and the comet for 3 empties it.
void CraftingLeaveButtonView::OnStructureClicked(int32_t structureIndex) {
    SetInteractable(false);
    buildingStructureIndexes.push_back(structureIndex);
}

void CraftingLeaveButtonView::OnStructureBuilt(int32_t structureIndex) {
    if (structureIndex == -1) {
        QuarloLogger::Warn(
            "Structure build finished but with failure. Unsure which structure failed, so we're "
            "going to clear the building list to not block the button.");
        buildingStructureIndexes.clear();
    } else {
        // Erases a single entry, so if the same index was recorded twice, two comets are needed to
        // clear it. An unknown index is logged and the list stays as it was, but the unlock check
        // below still runs.
        const auto found = std::find(buildingStructureIndexes.begin(),
                                     buildingStructureIndexes.end(), structureIndex);
        if (found != buildingStructureIndexes.end())
            buildingStructureIndexes.erase(found);
        else
            QuarloLogger::Warn("Uh-oh. Trying to remove structure index " +
                               std::to_string(structureIndex) +
                               " from list of structures that are currently building, but "
                               "doesn't appear here. This isn't good, since it means we're out "
                               "of sync.");
    }
    // Read after the list is updated, since the check needs the count without this build. Tier and
    // jackpot can each be absent, which counts as not in progress and not awarded.
    const QuarloCraftingModel& model = QuarloCraftingModel::Instance();
    const bool tierInProgress = model.Tier && model.Tier->State == CraftingTierState::InProgress;
    const bool jackpotAwarded = model.JackpotModel && model.JackpotModel->JackpotState &&
                                *model.JackpotModel->JackpotState == JackpotState::Awarded;
    // An awarded jackpot unlocks the button even with builds still listed. If the tier is no
    // longer in progress and no jackpot is awarded, the button stays locked until a failed
    // collection or a newly placed village releases it.
    if ((tierInProgress && buildingStructureIndexes.empty()) || jackpotAwarded) {
        SetInteractable(true);
        SetupActionReminder();
    }
}

void CraftingLeaveButtonView::OnJackpotCollected(const QuarloGoodsList& goodsList) {
    // A collection that failed brings no goods: nothing else would release
    // the button then.
    if (goodsList.Goods.empty())
        SetInteractable(true);
}

// Releases the button after a successful jackpot collection too, because OnJackpotCollected leaves
// it alone when goods did arrive.
void CraftingLeaveButtonView::OnVillageInstantiated() {
    SetInteractable(true);
}

void CraftingLeaveButtonView::SetupActionReminder() {
    // Starts from a clean state, so at most one reminder is waiting or shown even when several
    // comets finish in a row. It also runs before the early returns, so a reminder that is no
    // longer due disappears.
    StopActionReminder();
    const QuarloCraftingModel& model = QuarloCraftingModel::Instance();
    if (model.CraftingLevel != 1 || !model.Tier || model.Tier->Structures() == nullptr ||
        model.Tier->Structures()->empty())
        return;
    // With every structure finished nothing is due: the cost is the
    // largest int64 then, which no balance is below.
    const int64_t cheapest = CheapestUnfinishedCost(model);
    // The reminder is due when the balance is strictly below the cheapest cost: with a cheapest
    // cost of 500, a balance of 499 starts it and 500 does not.
    if (cheapest == std::numeric_limits<int64_t>::max() || model.TokenBalance() >= cheapest)
        return;
    // The source must exist before the task starts, since the task takes its token and
    // ActionReminderPending reads the pointer.
    actionReminderCancellationToken = std::make_unique<engine::CancellationTokenSource>();
    engine::Forget(Run(&CraftingLeaveButtonView::ShowActionReminder, this,
                       actionReminderCancellationToken->Token()),
                   TASK_NAME);
}

engine::Task<void> CraftingLeaveButtonView::ShowActionReminder(engine::CancellationToken token) {
    const engine::Task<bool> wait = engine::Delay(
        engine::Milliseconds(GeneralUtilities::ToMiliseconds(delayUntilShowActionReminder)), token);
    // False means the wait was cancelled. The body then leaves without touching the members, which
    // may already belong to a newer reminder.
    if (!co_await wait) {
        QuarloLogger::Debug("actionReminderCancellationToken - has been canceled");
        co_return;
    }
    if (engine::GameObject* shown = actionReminderRef.Get())
        engine::Destroy(shown);
    // Without a template the reference ends up null, so the delay passes and nothing is shown.
    actionReminderRef =
        actionReminderView ? actionReminderView->Instantiate(&Transform()) : nullptr;
    // The wait is over, so the reminder no longer counts as pending; from here StopActionReminder
    // has just the shown object to remove.
    actionReminderCancellationToken.reset();
}

// Covers both stages of a reminder, waiting and shown, and does nothing harmful to state when
// neither applies, so callers need not check first.
void CraftingLeaveButtonView::StopActionReminder() {
    if (actionReminderCancellationToken) {
        // Cleared first: the cancelled wait resumes inside Cancel.
        std::unique_ptr<engine::CancellationTokenSource> pending =
            std::move(actionReminderCancellationToken);
        pending->Cancel();
    }
    if (engine::GameObject* shown = actionReminderRef.Get())
        engine::Destroy(shown);
    actionReminderRef = nullptr;
}
