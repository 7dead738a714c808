/*
 * Drives a popup through a village-completed screen, an optional rewards screen and a transition
 * screen that covers the loading of the next village. Start plays the first screen and, when
 * rewards are due, also claims them; from there taps move the flow on, and OnProgressButtonClicked
 * tells the step from the screen that is active. A close can be asked for from several places, and
 * they meet in RunClose, which waits for a running transition and then closes the handle once. The
 * transition's completion source and the loading bar's cancellation source tie these separately
 * running flows together.
 */
#include "crafting/views/TierCompletedPopupView.h"

#include "crafting/controllers/QuarloCraftingController.h"
#include "crafting/model/QuarloCraftingModel.h"
#include "crafting/views/AwaitTriggeredAnimation.h"
#include "crafting/views/BaseCraftingUIPortal.h"
#include "crafting/views/ProgressBarView.h"
#include "crafting/views/ShowJackpotGoods.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Transform.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Button.h"
#include "platform/common/GeneralUtilities.h"
#include "platform/contract/IQuarloPopupRef.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/widgets/ButtonDoubleClickProtection.h"
#include "platform/widgets/ButtonUtils.h"

namespace {

// An unset object is skipped, so callers need no check of their own.
void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}

bool Showing(const engine::Ref<engine::GameObject>& object) {
    return object && object->ActiveSelf();
}

}  // namespace

// One event for the whole class, not for one popup; Destroyed fires it, whichever way the popup
// went.
engine::Event<> TierCompletedPopupView::OnTransitionPopupClosed;

void TierCompletedPopupView::Initialize(IQuarloPopupRef* popupRef) {
    thisPopupRef = popupRef;
}

void TierCompletedPopupView::Start() {
    // Read by Destroyed, which announces the closing only for a popup that got this far.
    m_started = true;
    SetShown(villageCompletedLoadingIndicationHolder, false);
    engine::Forget(AwaitAwardsAndVillageCompleted(), "TierCompletedPopupView");
}

void TierCompletedPopupView::Enabled() {
    // The old handle is dropped first, so that without a controller no subscription from an
    // earlier enabling stays behind.
    m_villageInstantiated = {};
    if (QuarloCraftingController* controller = QuarloCraftingController::Instance())
        m_villageInstantiated =
            controller->OnVillageInstantiated.AddScoped([this] { OnVillageInstantiated(); });
}

void TierCompletedPopupView::Disabled() {
    m_villageInstantiated = {};
}

void TierCompletedPopupView::Destroyed() {
    m_villageInstantiated = {};
    // Ends a delay still pending for the loading bar, so it does not go on to show the bar.
    if (loadingNextVillageBundleCancellationSource)
        loadingNextVillageBundleCancellationSource->Cancel();
    // A copy the host dropped before showing it was never a popup.
    if (m_started)
        OnTransitionPopupClosed.Invoke();
}

engine::Task<void> TierCompletedPopupView::AwaitAwardsAndVillageCompleted() {
    return Run(&TierCompletedPopupView::RunStart, this);
}

engine::Task<void> TierCompletedPopupView::RunStart() {
    // The social controller keeps the server's record, whose state decides;
    // the evergreen one clears it, and the template's value holds.
    const std::shared_ptr<CraftingJackpotResponseModel> jackpot =
        QuarloCraftingModel::Instance().JackpotModel;
    // A record overrides the template's value both ways: a state other than
    // EligibleAtTierCompletion turns the rewards off even where the template has them on.
    if (jackpot)
        _showAwardedScreen = jackpot->JackpotState == JackpotState::EligibleAtTierCompletion;
    // The rewards screen needs both tasks done: a slow claim leaves the village screen up, and a
    // fast one still lets its entry play out.
    const engine::Task<void> village = AnimateVillageCompleted();
    if (_showAwardedScreen) {
        const engine::Task<void> awards = AwaitAwards();
        co_await village;
        co_await awards;
        engine::Forget(ShowAwardScreen(), "TierCompletedPopupView");
    } else {
        co_await village;
    }
}

engine::Task<void> TierCompletedPopupView::AnimateVillageCompleted() {
    return Run(&TierCompletedPopupView::RunVillageCompleted, this);
}

engine::Task<void> TierCompletedPopupView::RunVillageCompleted() {
    if (QuarloCraftingController* controller = QuarloCraftingController::Instance())
        controller->TryPlayClip(tierCompletedAudioClip, false);
    // The button is armed only after both entries have ended, so a tap during them does not yet
    // start a transition.
    const engine::Task<void> backgroundIn =
        TriggerAndAwaitAnimation(background.Get(), screenEntryTriggerName);
    const engine::Task<void> screenIn =
        TriggerAndAwaitAnimation(villageCompletedScreen.Get(), screenEntryTriggerName);
    co_await backgroundIn;
    co_await screenIn;
    ArmButton();
}

engine::Task<void> TierCompletedPopupView::AwaitAwards() {
    return Run(&TierCompletedPopupView::RunAwards, this);
}

engine::Task<void> TierCompletedPopupView::RunAwards() {
    QuarloCraftingController* controller = QuarloCraftingController::Instance();
    if (controller == nullptr)
        co_return;
    const engine::Task<void> claim = controller->ClaimJackpotAndUpdateModel();
    co_await claim;
    // Read after the claim, which updates the model; the record RunStart looked at may be out of
    // date by now.
    const std::shared_ptr<CraftingJackpotResponseModel> jackpot =
        QuarloCraftingModel::Instance().JackpotModel;
    if (!jackpot)
        co_return;
    if (jackpot->Jackpot.Goods.empty()) {
        engine::Forget(ClosePopup(), "TierCompletedPopupView");
        co_return;
    }
    const engine::Task<void> shown = ShowJackpotGoods(rewardGoodsContainer.Get(), jackpot->Jackpot);
    co_await shown;
}

engine::Task<void> TierCompletedPopupView::ShowAwardScreen() {
    return Run(&TierCompletedPopupView::RunAwardScreen, this);
}

engine::Task<void> TierCompletedPopupView::RunAwardScreen() {
    // Nothing for now: the button waits for the rewards screen.
    if (progressButton)
        ButtonUtils::GetButtonDoubleClickProtection(*progressButton).RemoveAllOtherListeners();
    const engine::Task<void> screenOut =
        TriggerAndAwaitAnimation(villageCompletedScreen.Get(), screenExitTriggerName);
    co_await screenOut;
    // No await lies between arming the button and showing the rewards, so the next tap finds
    // tierRewardsScreen active and not the village screen.
    ArmButton();
    SetShown(villageCompletedScreen, false);
    SetShown(villageCompletedLoadingIndicationHolder, false);
    SetShown(tierRewardsScreen, true);
    if (QuarloCraftingController* controller = QuarloCraftingController::Instance())
        engine::Forget(controller->PlayHapticPattern(entryAnimationHapticPattern),
                       "TierCompletedPopupView");
    const engine::Task<void> rewardsIn =
        TriggerAndAwaitAnimation(tierRewardsScreen.Get(), screenEntryTriggerName);
    co_await rewardsIn;
}

// The village screen is tested first and wins if both are active. Disarming in either branch keeps
// a second tap from starting another transition; with rewards due, RunAwardScreen arms the button
// again.
void TierCompletedPopupView::OnProgressButtonClicked() {
    if (Showing(villageCompletedScreen)) {
        SetShown(villageCompletedLoadingIndicationHolder, true);
        DisarmButton();
        // With the rewards the screen follows by itself once they are in.
        if (!_showAwardedScreen)
            engine::Forget(Run(&TierCompletedPopupView::Transition, this, false),
                           "TierCompletedPopupView");
        return;
    }
    if (Showing(tierRewardsScreen)) {
        DisarmButton();
        engine::Forget(Run(&TierCompletedPopupView::Transition, this, true),
                       "TierCompletedPopupView");
    }
}

// Wraps the transition in a completion source that RunClose waits on, so a close asked for midway
// is held until the exit animation has ended. The local copy lets this flow signal its own source
// even if the member has been replaced or reset meanwhile.
engine::Task<void> TierCompletedPopupView::Transition(bool fromRewards) {
    const auto done = std::make_shared<engine::TaskCompletionSource<void>>();
    transitionScreenCompletionSource = done;
    const engine::Task<void> transition = ShowTransitionScreenWhileLoadingVillage();
    co_await transition;
    done->TrySetResult();
    if (fromRewards)
        if (QuarloCraftingController* controller = QuarloCraftingController::Instance())
            engine::Forget(controller->PlayHapticPattern(tierAwardedHapticPattern),
                           "TierCompletedPopupView");
}

engine::Task<void> TierCompletedPopupView::ShowTransitionScreenWhileLoadingVillage() {
    return Run(&TierCompletedPopupView::RunTransition, this);
}

// The old screens are hidden only after the cover's entry has ended, so the swap happens behind
// it. Then there are two ways on: open the next village and lift the cover, or, with
// _shouldCloseVillageAfterTrasition, claim, leave the portal and close the popup.
engine::Task<void> TierCompletedPopupView::RunTransition() {
    SetShown(transitionScreen, true);
    const engine::Task<void> transitionIn =
        TriggerAndAwaitAnimation(transitionScreen.Get(), screenEntryTriggerName);
    co_await transitionIn;
    SetShown(background, false);
    SetShown(tierRewardsScreen, false);
    // Not awaited: the delay runs beside the loading, and CloseProgressBarLoading cancels it if
    // the village is there sooner.
    engine::Forget(StartProgressBarLoading(), "TierCompletedPopupView");
    QuarloCraftingController* controller = QuarloCraftingController::Instance();
    if (!_shouldCloseVillageAfterTrasition) {
        if (controller != nullptr) {
            // The callback moves the bar and also sets isProgressBarAnimate, which decides below
            // whether a last fill is needed.
            const engine::Task<engine::GameObject*> open = controller->OpenFeature(
                true, [this](float progress) { UpdateProgressBar(progress); });
            const engine::GameObject* placed = co_await open;
            // Nothing else would close a popup with no close button when no
            // village (not even a substitute) came.
            if (placed == nullptr)
                engine::Forget(ClosePopup(), "TierCompletedPopupView");
        }
        // If progress was reported, say up to 0.6, the bar is run on to 1 and the callback hides
        // it. If none was reported there is no fill to wait for, so the bar is closed directly.
        if (isProgressBarAnimate && progressBarView) {
            const engine::Task<void> filled = progressBarView->FillProgressBar(
                1, true, std::nullopt, [this] { CloseProgressBarLoading(); });
            co_await filled;
            isProgressBarAnimate = false;
        } else {
            CloseProgressBarLoading();
        }
        const engine::Task<void> transitionOut =
            TriggerAndAwaitAnimation(transitionScreen.Get(), screenExitTriggerName);
        co_await transitionOut;
        SetShown(transitionScreen, false);
        co_return;
    }
    if (controller != nullptr) {
        const engine::Task<void> claim = controller->ClaimJackpotAndUpdateModel();
        co_await claim;
    }
    CloseProgressBarLoading();
    if (BaseCraftingUIPortal* portal = BaseCraftingUIPortal::Instance())
        portal->Leave();
    // Must not be awaited: RunClose waits for the source that Transition completes only after this
    // coroutine has returned, so each would wait for the other for ever. Left to itself, the close
    // follows the exit animation below.
    engine::Forget(ClosePopup(), "TierCompletedPopupView");
    const engine::Task<void> transitionOut =
        TriggerAndAwaitAnimation(transitionScreen.Get(), screenExitTriggerName);
    co_await transitionOut;
}

engine::Task<void> TierCompletedPopupView::StartProgressBarLoading() {
    return Run(&TierCompletedPopupView::RunProgressBarDelay, this);
}

engine::Task<void> TierCompletedPopupView::RunProgressBarDelay() {
    // A new start replaces the old one: the earlier delay is cancelled, so it cannot show the bar
    // ahead of time.
    if (loadingNextVillageBundleCancellationSource)
        loadingNextVillageBundleCancellationSource->Cancel();
    loadingNextVillageBundleCancellationSource =
        std::make_unique<engine::CancellationTokenSource>();
    const engine::CancellationToken token = loadingNextVillageBundleCancellationSource->Token();
    const engine::Task<bool> delay = engine::Delay(
        engine::Milliseconds(GeneralUtilities::ToMiliseconds(delayUntilShowProgressBar)), token);
    // False means the delay was cut short, by a new start, by CloseProgressBarLoading or by
    // Destroyed; the bar then stays as it is.
    if (!co_await delay) {
        QuarloLogger::Debug("loadingNextVillageBundleTask - has been canceled");
        co_return;
    }
    if (progressBarView)
        progressBarView->GameObject().SetActive(true);
}

// May run before the delay has shown the bar. The flag is set even without a bar, which is why
// RunTransition tests for both.
void TierCompletedPopupView::UpdateProgressBar(float progress) {
    if (progressBarView)
        engine::Forget(progressBarView->FillProgressBar(progress, true), "TierCompletedPopupView");
    isProgressBarAnimate = true;
}

void TierCompletedPopupView::CloseProgressBarLoading() {
    // Cancelled before the bar is hidden, as a delay still running would otherwise show it again
    // afterwards. With the source reset, a repeated call finds nothing left to cancel.
    if (loadingNextVillageBundleCancellationSource) {
        loadingNextVillageBundleCancellationSource->Cancel();
        loadingNextVillageBundleCancellationSource.reset();
    }
    if (progressBarView && progressBarView->GameObject().ActiveSelf())
        progressBarView->GameObject().SetActive(false);
}

// The event can come while RunTransition is still waiting for OpenFeature; RunClose then holds the
// close until the cover has gone.
void TierCompletedPopupView::OnVillageInstantiated() {
    engine::Forget(ClosePopup(), "TierCompletedPopupView");
}

engine::Task<void> TierCompletedPopupView::ClosePopup() {
    return Run(&TierCompletedPopupView::RunClose, this);
}

// Several closes may be waiting here at once, for example one from the village event and one from
// RunTransition. m_closed is therefore tested after the wait: the first to resume closes the
// handle and the others return.
engine::Task<void> TierCompletedPopupView::RunClose() {
    if (const std::shared_ptr<engine::TaskCompletionSource<void>> running =
            transitionScreenCompletionSource) {
        const engine::Task<void> ended = running->Task();
        co_await ended;
        // Cleared only if it is still the source waited for, so that a transition begun meanwhile
        // keeps its own.
        if (transitionScreenCompletionSource == running)
            transitionScreenCompletionSource.reset();
    }
    // The handle goes with the popup: close it once.
    if (m_closed || thisPopupRef == nullptr)
        co_return;
    m_closed = true;
    thisPopupRef->Close();
}

// An object that is null or has no animator gives an empty reference. The animator is passed as a
// Ref and the trigger by value, since the coroutine may still need both after the caller has moved
// on.
engine::Task<void> TierCompletedPopupView::TriggerAndAwaitAnimation(engine::GameObject* animObject,
                                                                    std::string trigger) {
    engine::Animator* animator =
        animObject != nullptr ? animObject->GetComponent<engine::Animator>() : nullptr;
    return Run(&TierCompletedPopupView::RunTrigger, this, engine::Ref<engine::Animator>(animator),
               std::move(trigger));
}

engine::Task<void> TierCompletedPopupView::RunTrigger(engine::Ref<engine::Animator> animator,
                                                      std::string trigger) {
    // Never cancelled: the popup's end ends it (Run).
    const engine::Task<bool> played =
        AwaitTriggeredAnimation(std::move(animator), std::move(trigger), {});
    co_await played;
}

// Clears the button's whole click event and not just this popup's action, so the button stays
// without effect until ArmButton runs.
void TierCompletedPopupView::DisarmButton() {
    if (progressButton)
        progressButton->OnClick().RemoveAllListeners();
}

// Clears before it adds, because a flow with rewards arms the button twice, after the village
// screen's entry and again for the rewards screen, and one tap should run the action once.
void TierCompletedPopupView::ArmButton() {
    if (!progressButton)
        return;
    ButtonDoubleClickProtection& protection =
        ButtonUtils::GetButtonDoubleClickProtection(*progressButton);
    protection.RemoveAllOtherListeners();
    protection.AddButtonClickedAction([this] { OnProgressButtonClicked(); });
}
