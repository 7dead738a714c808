/*
 * Runs a timed hint next to the play button as two tasks that nobody awaits. Events from the lobby
 * entry and the crafting portal start ReminderFlow, which waits out the inactivity time and then
 * launches ShowReminder. ShowReminder shows the object and waits on a token from
 * reminderCancelTokenSource, so StopReminderFlow can end that wait early. The flag
 * wasReminderShown links the parts: it ends the loop and lets Update react to input.
 */
#include "lobby/views/LobbyPlayButtonReminder.h"

#include "crafting/model/CheapestUnfinishedCost.h"
#include "crafting/model/QuarloCraftingModel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"
#include "lobby/ICraftingUIPortal.h"
#include "lobby/ILobbyEntryAnimation.h"
#include "platform/common/GeneralUtilities.h"

namespace {

constexpr const char* TASK_NAME = "LobbyPlayButtonReminder";

engine::Duration WholeMilliseconds(float seconds) {
    return engine::Milliseconds(GeneralUtilities::ToMiliseconds(seconds));
}

}  // namespace

void LobbyPlayButtonReminder::Enabled() {
    SetReminderShown(false);
    LobbyEntryAnimationSlot::OnLobbyAnimEnter().Add(this,
                                                    &LobbyPlayButtonReminder::StartReminderFlow);
    // The portal may not exist yet when this is enabled. In that case the subscription is made
    // once the portal reports that it has loaded.
    if (CraftingUIPortalSlot::Instance() != nullptr)
        SubscribeToCraftingUiAnimation();
    else
        CraftingUIPortalSlot::OnCraftingUIPortalLoaded().Add(
            this, &LobbyPlayButtonReminder::SubscribeToCraftingUiAnimation);
}

void LobbyPlayButtonReminder::Disabled() {
    LobbyEntryAnimationSlot::OnLobbyAnimEnter().Remove(this,
                                                       &LobbyPlayButtonReminder::StartReminderFlow);
    // Which branch Enabled took is not recorded, so both the portal listeners and the wait for the
    // portal are removed.
    if (ICraftingUIPortal* portal = CraftingUIPortalSlot::Instance()) {
        portal->OnEndLeaveAnimation().Remove(this, &LobbyPlayButtonReminder::StartReminderFlow);
        portal->OnBeginEnterAnimation().Remove(this, &LobbyPlayButtonReminder::StopReminderFlow);
    }
    CraftingUIPortalSlot::OnCraftingUIPortalLoaded().Remove(
        this, &LobbyPlayButtonReminder::SubscribeToCraftingUiAnimation);
    // A running flow ends after its current pass.
    _loop = false;
    // Together with _loop = false this makes the condition in ReminderFlow false, even if no
    // reminder was shown yet.
    wasReminderShown = true;
}

void LobbyPlayButtonReminder::SubscribeToCraftingUiAnimation() {
    // Dropped before anything is added, so that another load event cannot add the portal listeners
    // twice.
    CraftingUIPortalSlot::OnCraftingUIPortalLoaded().Remove(
        this, &LobbyPlayButtonReminder::SubscribeToCraftingUiAnimation);
    ICraftingUIPortal* portal = CraftingUIPortalSlot::Instance();
    if (portal == nullptr)
        return;
    portal->OnEndLeaveAnimation().Add(this, &LobbyPlayButtonReminder::StartReminderFlow);
    portal->OnBeginEnterAnimation().Add(this, &LobbyPlayButtonReminder::StopReminderFlow);
}

void LobbyPlayButtonReminder::Update() {
    // wasReminderShown stays true after the reminder has gone, so later touches get here too and
    // then merely swap the token source.
    if (engine::Input::PrimaryWentDownThisFrame() && wasReminderShown &&
        _immediatelyCloseReminderOnInput)
        StopReminderFlow();
}

void LobbyPlayButtonReminder::StopReminderFlow() {
    // The new source is in place before the old one is cancelled: the
    // visible wait that the cancellation ends at once must find it.
    std::unique_ptr<engine::CancellationTokenSource> stopped = std::move(reminderCancelTokenSource);
    reminderCancelTokenSource = std::make_unique<engine::CancellationTokenSource>();
    if (stopped)
        stopped->Cancel();
}

bool LobbyPlayButtonReminder::ShouldShowReminder() {
    const QuarloCraftingModel& model = QuarloCraftingModel::Instance();
    if (!model.Tier)
        return false;
    // The comparison is strict: with a cheapest cost of 500 and level 1, a balance of 499 gives
    // true and 500 gives false. At level 2 the answer is false for either balance.
    if (model.TokenBalance() < CheapestUnfinishedCost(model))
        return model.CraftingLevel < CRAFTING_LEVEL_LIMIT;
    return false;
}

void LobbyPlayButtonReminder::StartReminderFlow() {
    engine::Forget(Run(&LobbyPlayButtonReminder::ReminderFlow, this), TASK_NAME);
}

engine::Task<void> LobbyPlayButtonReminder::ReminderFlow() {
    if (!ShouldShowReminder())
        co_return;
    reminderCancelTokenSource = std::make_unique<engine::CancellationTokenSource>();
    // The body runs before the condition is tested, so a new flow gets one pass even when an
    // earlier one has shown the reminder. ShowReminder is not awaited: with _loop set and the
    // default times, the reminder shows at 10 s, hides at 12 s and shows again at 20 s.
    do {
        const engine::Task<bool> inactive =
            engine::Delay(WholeMilliseconds(secondsInactiveToShowReminder));
        co_await inactive;
        engine::Forget(Run(&LobbyPlayButtonReminder::ShowReminder, this), TASK_NAME);
    } while (_loop || !wasReminderShown);
}

engine::Task<void> LobbyPlayButtonReminder::ShowReminder() {
    wasReminderShown = true;
    SetReminderShown(true);
    if (reminderContainer) {
        // This moves the component's own object, not reminderObject. The scale is set afterwards
        // because keeping the world placement can change the local scale.
        Transform().SetParent(reminderContainer.Get(), engine::KeepWorld::Yes);
        Transform().SetLocalScale({1, 1, 1});
    }
    // The token is taken when the reminder appears, not when the flow starts, because
    // StopReminderFlow may have replaced the source in between.
    const engine::CancellationToken token = reminderCancelTokenSource
                                                ? reminderCancelTokenSource->Token()
                                                : engine::CancellationToken();
    const engine::Task<bool> visible =
        engine::Delay(WholeMilliseconds(secondsReminderVisible), token);
    co_await visible;
    // The result of the wait is not looked at: the reminder hides both when its time is up and
    // when the wait was cancelled.
    SetReminderShown(false);
}

void LobbyPlayButtonReminder::SetReminderShown(bool shown) {
    if (reminderObject)
        reminderObject->SetActive(shown);
}
