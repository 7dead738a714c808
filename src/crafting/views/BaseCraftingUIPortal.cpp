/*
 * Runs the timed way in and out of a village screen: sounds, animator states, events and waits.
 * Creation looks up the screen and animator and then registers in the lobby's slot, through which
 * Instance finds the portal again. EnterSteps and LeaveSteps both go through
 * RenewTransitionSource, so starting either one cancels an enter wait that is still running.
 * Neither raises its end event or touches the showing flag; that is left to the code that awaits
 * them.
 */
#include "crafting/views/BaseCraftingUIPortal.h"

#include "crafting/controllers/QuarloCraftingController.h"
#include "crafting/views/BaseCraftingVillageUI.h"
#include "crafting/views/CraftingVillageUI.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/Waits.h"
#include "platform/common/ActionUtilities.h"
#include "platform/common/GeneralUtilities.h"

namespace {

engine::Duration WholeMilliseconds(float seconds) {
    return engine::Milliseconds(GeneralUtilities::ToMiliseconds(seconds));
}

// The controller is read at each use: a subscriber may have replaced it.
void PlayClip(const std::shared_ptr<engine::AudioClip>& clip, bool loop) {
    if (QuarloCraftingController* controller = QuarloCraftingController::Instance())
        controller->TryPlayClip(clip, loop);
}

void StopClip(const std::shared_ptr<engine::AudioClip>& clip) {
    if (QuarloCraftingController* controller = QuarloCraftingController::Instance())
        controller->TryStopClip(clip);
}

}  // namespace

BaseCraftingUIPortal* BaseCraftingUIPortal::Instance() {
    // Null when the slot is empty, and also when it holds a portal of another class.
    return dynamic_cast<BaseCraftingUIPortal*>(CraftingUIPortalSlot::Instance());
}

engine::Event<>& BaseCraftingUIPortal::OnCraftingUIPortalLoaded() {
    return CraftingUIPortalSlot::OnCraftingUIPortalLoaded();
}

QuarloCraftingController* BaseCraftingUIPortal::Controller() {
    return QuarloCraftingController::Instance();
}

void BaseCraftingUIPortal::Created() {
    // Both lookups come before the registration, because the registration raises the loaded event
    // and a listener may ask for VillageUI or PortalAnimator right then.
    baseCraftingVillageUI = GameObject().GetComponent<BaseCraftingVillageUI>();
    animator = GameObject().GetComponent<engine::Animator>();
    NotifyCraftingUiPortalLoaded();
}

void BaseCraftingUIPortal::Destroyed() {
    CraftingUIPortalSlot::Unregister(this);
}

void BaseCraftingUIPortal::NotifyCraftingUiPortalLoaded() {
    // The slot keeps the portal for the lobby and raises the loaded event.
    CraftingUIPortalSlot::Register(engine::Ref<ICraftingUIPortal>(this));
}

void BaseCraftingUIPortal::NotifyStartEnterAnimation() {
    ActionUtilities::SafeInvoke(m_onBeginEnterAnimation);
}

void BaseCraftingUIPortal::NotifyEndEnterAnimation() {
    ActionUtilities::SafeInvoke(m_onEndEnterAnimation);
}

void BaseCraftingUIPortal::NotifyStartLeaveAnimation() {
    ActionUtilities::SafeInvoke(m_onBeginLeaveAnimation);
}

void BaseCraftingUIPortal::NotifyEndLeaveAnimation() {
    ActionUtilities::SafeInvoke(m_onEndLeaveAnimation);
}

engine::CancellationToken BaseCraftingUIPortal::RenewTransitionSource() {
    // The old source is cancelled before it is replaced, so an enter wait still holding its token
    // ends with false and its flow goes no further.
    if (midTransitionCancellationSource)
        midTransitionCancellationSource->Cancel();
    midTransitionCancellationSource = std::make_unique<engine::CancellationTokenSource>();
    return midTransitionCancellationSource->Token();
}

engine::Task<bool> BaseCraftingUIPortal::EnterSteps() {
    StopClip(leaveAudioClip);
    const engine::CancellationToken token = RenewTransitionSource();
    ActionUtilities::SafeInvoke(m_onBeginEnterAnimation);
    if (engine::Animator* portalAnimator = animator.Get())
        portalAnimator->Play(ENTER_STATE);
    PlayClip(enterAudioClip, false);
    const engine::Task<bool> wait = engine::Delay(WholeMilliseconds(enterDurationInSeconds), token);
    // Without this return, a cancelled entry would start the looping idle clip over the sound of
    // the leave that replaced it.
    if (!co_await wait)
        co_return false;
    PlayClip(idleAudioClip, true);
    co_return true;
}

engine::Task<void> BaseCraftingUIPortal::LeaveSteps() {
    StopClip(idleAudioClip);
    StopClip(enterAudioClip);
    // The new token is dropped, since the leave wait takes none. The call is here for its
    // cancelling of the enter wait.
    RenewTransitionSource();
    // Other kinds of village screen, or none at all, skip this step and the leave goes on.
    if (auto* screen = dynamic_cast<CraftingVillageUI*>(baseCraftingVillageUI.Get()))
        screen->ToggleElements(false, false);
    ActionUtilities::SafeInvoke(m_onBeginLeaveAnimation);
    if (engine::Animator* portalAnimator = animator.Get())
        portalAnimator->Play(LEAVE_STATE);
    PlayClip(leaveAudioClip, false);
    // The leave runs to its end: a later entry cancels only enter waits.
    const engine::Task<bool> wait = engine::Delay(WholeMilliseconds(leaveDurationInSeconds));
    co_await wait;
}
