#pragma once

#include <memory>
#include <string>

#include "crafting/popups/TierCompletedAbstractPopupView.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/tasks/CancellationTokenSource.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "platform/audio/QuarloHapticPattern.h"

namespace engine {
class Animator;
class AudioClip;
class Button;
}  // namespace engine
class IQuarloPopupRef;
class ProgressBarView;

// The popup of a completed village tier. It opens on the village-completed
// screen (its sound, the entry of the background and the screen) while the
// controller claims the jackpots; when the jackpot is paid at completion it
// goes on to the rewards screen with the jackpot goods. The player's tap
// starts the transition screen, behind which the feature is opened again
// with anti-cache on (the next tier's village), or, with
// _shouldCloseVillageAfterTrasition, the jackpots are claimed and the village
// is left. The popup closes itself through its handle once the transition
// has ended; a record without goods closes it at once. It has no close
// button: every screen's animator must take "Entry" and "Exit" (a trigger
// left untaken is waited for TRIGGER_WAIT_FRAMES, then a Warn line).
//
// Created by the controller from the content container's template, which
// sets the fields; SetCraftingController and Initialize come right after it
// is shown. Main thread only.
class TierCompletedPopupView : public TierCompletedAbstractPopupView {
public:
    // Raised when a tier-completed popup that started is destroyed.
    static engine::Event<> OnTransitionPopupClosed;

    void Initialize(IQuarloPopupRef* popupRef) override;

    // The first screen and, when the rewards are shown, the claim, both
    // awaited; then the rewards screen (not awaited).
    virtual engine::Task<void> AwaitAwardsAndVillageCompleted();
    // The sound, the entry of the background and the first screen, then the
    // button armed.
    virtual engine::Task<void> AnimateVillageCompleted();
    // The controller's claim, then the goods of the jackpot record under
    // rewardGoodsContainer; a record without goods closes the popup.
    virtual engine::Task<void> AwaitAwards();
    // The first screen out, the rewards screen in with its haptic pattern.
    virtual engine::Task<void> ShowAwardScreen();
    // The transition screen while the next village loads (or, with
    // _shouldCloseVillageAfterTrasition, while the jackpots are claimed and
    // the village is left).
    virtual engine::Task<void> ShowTransitionScreenWhileLoadingVillage();
    // The controller placed a village: closes the popup once the running
    // transition ended.
    virtual void OnVillageInstantiated();
    // Waits for the running transition, then closes the popup's handle.
    virtual engine::Task<void> ClosePopup();
    // The button's action, by the screen that is showing.
    virtual void OnProgressButtonClicked();
    // Sets trigger on the animator of animObject and waits until its
    // animation has played (AwaitTriggeredAnimation); at once without one.
    virtual engine::Task<void> TriggerAndAwaitAnimation(engine::GameObject* animObject,
                                                        std::string trigger);

    // The progress bar's delay, its progress from the village load, and its
    // end (the delay cancelled, the bar hidden).
    engine::Task<void> StartProgressBarLoading();
    void UpdateProgressBar(float progress);
    void CloseProgressBarLoading();

    IQuarloPopupRef* PopupRef() const { return thisPopupRef; }
    bool IsProgressBarAnimate() const { return isProgressBarAnimate; }

    // Template fields.
    engine::Ref<engine::GameObject> background;
    engine::Ref<engine::GameObject> villageCompletedScreen;
    engine::Ref<engine::GameObject> villageCompletedLoadingIndicationHolder;
    engine::Ref<engine::GameObject> tierRewardsScreen;
    engine::Ref<engine::GameObject> rewardGoodsContainer;
    engine::Ref<engine::GameObject> transitionScreen;
    engine::Ref<ProgressBarView> progressBarView;
    engine::Ref<engine::Button> progressButton;
    std::string screenEntryTriggerName = "Entry";
    std::string screenExitTriggerName = "Exit";
    // Seconds.
    float delayUntilShowProgressBar = 2;
    std::shared_ptr<engine::AudioClip> tierCompletedAudioClip;
    QuarloHapticPattern entryAnimationHapticPattern;
    QuarloHapticPattern tierAwardedHapticPattern;
    bool _showAwardedScreen = true;
    bool _shouldCloseVillageAfterTrasition = false;

protected:
    void Start() override;
    void Enabled() override;
    void Disabled() override;
    void Destroyed() override;

private:
    engine::Task<void> RunStart();
    engine::Task<void> RunVillageCompleted();
    engine::Task<void> RunAwards();
    engine::Task<void> RunAwardScreen();
    engine::Task<void> RunTransition();
    engine::Task<void> RunClose();
    engine::Task<void> RunProgressBarDelay();
    engine::Task<void> RunTrigger(engine::Ref<engine::Animator> animator, std::string trigger);
    // Runs the transition under a new completion source, then completes it
    // and, from the rewards screen, plays the awarded pattern.
    engine::Task<void> Transition(bool fromRewards);
    // Drops every click action of the button (its protection's too).
    void DisarmButton();
    // The protection keeps only OnProgressButtonClicked.
    void ArmButton();

    bool isProgressBarAnimate = false;
    std::unique_ptr<engine::CancellationTokenSource> loadingNextVillageBundleCancellationSource;
    IQuarloPopupRef* thisPopupRef = nullptr;
    std::shared_ptr<engine::TaskCompletionSource<void>> transitionScreenCompletionSource;
    engine::ScopedSubscription m_villageInstantiated;
    bool m_closed = false;
    bool m_started = false;
};
