/*
 * Shows a mission one challenge at a time and animates from the last shown state to the current
 * one. PlayProgressBody fills the bar of each challenge in turn, awaits its animations, claims it
 * when Completed, and moves SetView on to the next. CurrentShownChallengeNumber,
 * CurrentShownProgress and CurrentShownThreshold describe what is on screen; they advance with the
 * animation, and Disabled saves the first two if the flow did not finish. A change of the model's
 * status goes through RerunFlow to Initialize, which cancels the running flow before it sets up
 * again. Waits in the flow end by throwing when its token is cancelled.
 */
#include "missions/views/SimpleMissionSingleChallengeTemplateView.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "engine/tasks/Waits.h"
#include "engine/tasks/WithCancellation.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Slider.h"
#include "missions/controller/QuarloMissionController.h"
#include "missions/views/ChallengeProgressBar.h"
#include "missions/views/ChallengeRewardView.h"
#include "platform/common/GeneralUtilities.h"
#include "platform/contract/IGoodsGameAdapter.h"
#include "platform/contract/IHapticsGameAdapter.h"
#include "platform/contract/IQuarloPopupRef.h"
#include "platform/logging/QuarloLogger.h"

namespace {

// Names for the trace and error logs. There is no default label, so a compiler that checks enum
// switches can point out a missing status; a value outside the enum falls through to the last
// return.
const char* StatusName(ChallengeStatus status) {
    switch (status) {
        case ChallengeStatus::Locked:
            return "Locked";
        case ChallengeStatus::Active:
            return "Active";
        case ChallengeStatus::Completed:
            return "Completed";
        case ChallengeStatus::Awarded:
            return "Awarded";
    }
    return "Unknown";
}

std::string StatusText(const std::shared_ptr<QuarloChallengeModel>& challenge) {
    return challenge ? StatusName(challenge->Status()) : "none";
}

// False for a missing challenge and for one already Awarded, which keeps the flow from claiming a
// reward a second time.
bool IsCompleted(const std::shared_ptr<QuarloChallengeModel>& challenge) {
    return challenge && challenge->Status() == ChallengeStatus::Completed;
}

// A wait of the progress animation: ends with the flow's cancellation.
template <typename T>
engine::Task<T> Cancellable(const engine::Task<T>& task, const engine::CancellationToken& token) {
    // Throwing, not returning, unwinds the waiting coroutine, so none of the steps after the wait
    // run for a cancelled flow.
    return engine::WithCancellation(task, token, engine::OnCancel::Throw);
}

}  // namespace

void SimpleMissionSingleChallengeTemplateView::Trace(std::string_view message,
                                                     engine::SourceLocation where) const {
    TraceLog(message, _cachedFileName, where.function_name(), static_cast<int32_t>(where.line()));
}

void SimpleMissionSingleChallengeTemplateView::Enabled() {
    Trace("Enabled called");
    if (!_missionModel) {
        Trace("missionModel is null, returning early");
        return;
    }
    Trace("Unsubscribing from OnModelStatusChanged (if already subscribed)");
    // Initialize may have subscribed this handler already; removing it first leaves one
    // subscription, so a status change re-runs the flow once.
    _missionModel->OnModelStatusChanged.Remove(
        this, &SimpleMissionSingleChallengeTemplateView::RerunFlow);
    Trace("Subscribing to OnModelStatusChanged");
    _missionModel->OnModelStatusChanged.Add(this,
                                            &SimpleMissionSingleChallengeTemplateView::RerunFlow);
    Trace("Subscribed to OnModelStatusChanged");
    // Draws the shown state before the flow starts, so the first fill sets out from a bar that
    // matches CurrentShownProgress.
    InitializeViews();
    Trace("Starting the flow");
    engine::Forget(Run(&SimpleMissionSingleChallengeTemplateView::PlayFlows, this),
                   "SimpleMissionSingleChallengeTemplateView.PlayFlows");
    Trace("Enabled finished");
}

void SimpleMissionSingleChallengeTemplateView::Disabled() {
    SimpleMissionTemplateView::Disabled();
    Trace("Disabled called");
    // Stopped before the state below is saved, so the bar does not go on moving past what is
    // stored.
    StopFill();
    if (!_missionModel) {
        Trace("missionModel is null, returning early");
        return;
    }
    Trace("Unsubscribing from OnModelStatusChanged");
    _missionModel->OnModelStatusChanged.Remove(
        this, &SimpleMissionSingleChallengeTemplateView::RerunFlow);
    Trace("Unsubscribed from OnModelStatusChanged");
    // The flag is set at the very end of PlayProgressBody. Closing while challenge 2 stands at 3
    // steps therefore saves order 2 and progress 3, which is what the player saw, not the model's
    // newer progress.
    if (!_didFinishFlows) {
        Trace("Flows not finished, saving last visible mission state: ChallengeNumber=" +
              std::to_string(CurrentShownChallengeNumber) +
              ", Progress=" + std::to_string(CurrentShownProgress) +
              ", MissionType=" + std::to_string(_missionModel->MissionType()));
        if (QuarloMissionController* controller = QuarloMissionController::Instance())
            controller->SaveLastVisibleMissionState(
                CurrentShownChallengeNumber, CurrentShownProgress, _missionModel->MissionType());
    }
    Trace("Disabled finished");
}

void SimpleMissionSingleChallengeTemplateView::Initialize(
    std::shared_ptr<QuarloMissionModel> missionModel, IQuarloPopupRef* popupRef) {
    Trace(std::string("Initializing with missionModel: ") + (missionModel ? "not null" : "null"));
    // True on the first binding; a re-run passes the mission already bound and keeps its
    // subscription. The test must precede the inherited Initialize, which is given the mission.
    if (!_missionModel && missionModel) {
        Trace("Mission model null, register OnModelStatusChanged");
        missionModel->OnModelStatusChanged.Resubscribe(
            this, &SimpleMissionSingleChallengeTemplateView::RerunFlow);
    }
    // The running flow ends before SetView stops its fill: a fill that ended
    // first would let that flow run on and save what it had not shown.
    if (_disabledCancellationSource)
        _disabledCancellationSource->Cancel();
    Trace("Calling base.Initialize");
    // missionModel is moved from here, so it must not be read below this call.
    SimpleMissionTemplateView::Initialize(std::move(missionModel), popupRef);
    Trace("Initialize finished");
}

void SimpleMissionSingleChallengeTemplateView::InitializeViews() {
    Trace("Initializing views for challenge " + std::to_string(CurrentShownChallengeNumber) +
          " with progress " + std::to_string(CurrentShownProgress));
    SetView(CurrentShownChallengeNumber, CurrentShownProgress);
    Trace("Calling base.InitializeViews");
    SimpleMissionTemplateView::InitializeViews();
    Trace("Finished initializing views");
}

// Shows one challenge in a resting state: its goods, the bar at the given progress and the active
// trigger. It does not change the CurrentShown values, so callers set those themselves. With no
// challenge at this order it logs an error and leaves the previous view in place.
void SimpleMissionSingleChallengeTemplateView::SetView(int32_t challengeOrder, int32_t progress) {
    Trace("Setting view for challenge " + std::to_string(challengeOrder) + " with progress " +
          std::to_string(progress));
    // The order counts from 1, while the lookup takes an index from 0.
    const std::shared_ptr<QuarloChallengeModel> challenge =
        _missionModel ? _missionModel->GetChallengeByIndex(challengeOrder - 1) : nullptr;
    if (!challenge) {
        QuarloLogger::Error(std::string(NO_CHALLENGE_ERROR) + " at order " +
                            std::to_string(challengeOrder) + " of mission " +
                            (_missionModel ? _missionModel->MissionId() : std::string("none")));
        return;
    }
    Trace("Populating goods for challenge " + std::to_string(challengeOrder));
    QuarloMissionController* controller = QuarloMissionController::Instance();
    if (controller != nullptr && controller->GoodsGameAdapter != nullptr && challenge->GoodsList())
        controller->GoodsGameAdapter->PopulateGoods(*challenge->GoodsList(),
                                                    _challengeRewardContainer.Get(), {},
                                                    ChallengeRewardView::CHALLENGE_REWARD_LOCATION);
    const int32_t steps = challenge->ChallengeStepsCount();
    Trace("Filling progress bar: steps=" + std::to_string(steps) +
          ", progress=" + std::to_string(progress));
    // An earlier fill still running on this slider would compete with the new value and pull the
    // bar away from it.
    StopFill();
    if (ChallengeProgressBar* bar = _progressBar.Get())
        engine::Forget(bar->FillProgressBar(static_cast<float>(steps), static_cast<float>(progress),
                                            static_cast<float>(progress), {}, {}),
                       "SimpleMissionSingleChallengeTemplateView.SetView");
    Trace("Setting animator trigger: " + _challengeProgressActiveTrigger);
    if (engine::Animator* animator = _challengeAnimator.Get())
        animator->SetTrigger(_challengeProgressActiveTrigger);
    Trace("SetView finished");
}

// Passes the bound mission and popup back in; Initialize cancels the flow under way, so a merge in
// the middle of an animation does not leave two flows moving the same bar.
void SimpleMissionSingleChallengeTemplateView::RerunFlow() {
    Trace("Rerunning flow");
    Initialize(_missionModel, _popupRef.Get());
    Trace("RerunFlow finished");
}

// Kills by target, the slider itself, because this class keeps no handle to the fill's tween.
// Without a bar or slider there is nothing to stop.
void SimpleMissionSingleChallengeTemplateView::StopFill() {
    const ChallengeProgressBar* bar = _progressBar.Get();
    if (bar != nullptr && bar->progressBar)
        engine::Tweens::Kill(*bar->progressBar);
}

void SimpleMissionSingleChallengeTemplateView::PlayHaptic(bool light) const {
    QuarloMissionController* controller = QuarloMissionController::Instance();
    if (controller == nullptr || controller->HapticsGameAdapter == nullptr)
        return;
    if (light)
        controller->HapticsGameAdapter->PlayLight();
    else
        controller->HapticsGameAdapter->PlayMedium();
}

void SimpleMissionSingleChallengeTemplateView::OnProgressIncrement() {
    // The whole value the bar shows: a frame that moves it by more than one
    // step must not leave the shown state, saved on closing, behind it.
    const ChallengeProgressBar* bar = _progressBar.Get();
    // If one frame takes the bar from 3 to 6, the shown progress becomes 6, where counting calls
    // would give 4. Counting by one is the fallback when the bar is gone.
    CurrentShownProgress = bar != nullptr ? bar->lastShownProgress : CurrentShownProgress + 1;
    Trace("Progress incremented: " + std::to_string(CurrentShownProgress));
    _onChallengeProgressIncrement.Invoke();
}

// Runs the bar from CurrentShownProgress to endValue on a scale of fullValue, and feeds the values
// shown on the way back through OnProgressIncrement. Without a bar the returned task is already
// complete, so the flow goes on at once.
engine::Task<void> SimpleMissionSingleChallengeTemplateView::Fill(int32_t fullValue,
                                                                  int32_t endValue) {
    ChallengeProgressBar* bar = _progressBar.Get();
    if (bar == nullptr)
        return engine::CompletedTask();
    const engine::CancellationToken token = FlowToken();
    // The view is looked up through a Ref on each call, because the bar's tween can outlast it.
    auto increment = [self = engine::Ref<SimpleMissionSingleChallengeTemplateView>(this), token] {
        SimpleMissionSingleChallengeTemplateView* view = self.Get();
        // A fill left behind by a cancelled flow no longer moves the state.
        if (view != nullptr && !token.IsCancellationRequested())
            view->OnProgressIncrement();
    };
    return Cancellable(
        bar->FillProgressBar(static_cast<float>(fullValue), static_cast<float>(endValue),
                             static_cast<float>(CurrentShownProgress), {}, std::move(increment)),
        token);
}

engine::Task<void> SimpleMissionSingleChallengeTemplateView::PlayProgressAnimation() {
    return Run(&SimpleMissionSingleChallengeTemplateView::PlayProgressBody, this);
}

// Two stages: the loop finishes each challenge before the active one, then the rest fills the
// active challenge to its real progress. Each shown value changes beside the step that displays
// it, so a closing at any wait saves a state close to the screen. An early return or a
// cancellation leaves _didFinishFlows untouched.
engine::Task<void> SimpleMissionSingleChallengeTemplateView::PlayProgressBody() {
    Trace("Starting progress animation");
    if (!GameObject().ActiveInHierarchy()) {
        Trace("Template object is not active in the hierarchy, ending early");
        co_return;
    }
    const std::shared_ptr<QuarloMissionModel> mission = _missionModel;
    const std::shared_ptr<QuarloChallengeModel> active =
        mission ? mission->GetActiveChallenge() : nullptr;
    // This check and the next come before _onFlowStart, so a flow that cannot animate sends no
    // start without an end.
    if (!active) {
        QuarloLogger::Error(std::string(NO_CHALLENGE_ERROR) + ": mission " +
                            (mission ? mission->MissionId() : std::string("none")) +
                            " has no active challenge; no progress animation");
        co_return;
    }
    // The shown number can come from saved state, so it is checked against this mission before the
    // loop relies on it.
    if (!mission->GetChallengeByIndex(CurrentShownChallengeNumber - 1)) {
        QuarloLogger::Error(std::string(NO_CHALLENGE_ERROR) + ": the shown order " +
                            std::to_string(CurrentShownChallengeNumber) + " is outside mission " +
                            mission->MissionId() + "; no progress animation");
        co_return;
    }
    // Fetched once before the first wait, so the animation and claim waits below follow this flow
    // and not one that replaces it.
    const engine::CancellationToken token = FlowToken();
    Trace("Invoking _onFlowStart");
    _onFlowStart.Invoke();
    // Read once at the start. Progress arriving during the waits does not move the goal of this
    // animation; a status change starts a new flow instead.
    const int32_t realProgress = active->ChallengeProgress();
    const int32_t realThreshold = active->ChallengeStepsCount();
    const int32_t realOrder = active->Order();
    Trace("Animating from challenge " + std::to_string(CurrentShownChallengeNumber) + " to " +
          std::to_string(realOrder));

    // From shown challenge 1 to active order 3 the body runs for orders 1 and 2 and leaves the
    // shown number at 3. When the active challenge is already on screen the loop is skipped.
    for (int32_t order = CurrentShownChallengeNumber; order <= realOrder - 1; ++order) {
        Trace("Animating challenge order " + std::to_string(order));
        engine::Forget(PlayProgressBarSfx(), "SimpleMissionSingleChallengeTemplateView.Sfx");
        Trace("Calling FillProgressBar: threshold=" + std::to_string(CurrentShownThreshold) +
              ", progress=" + std::to_string(CurrentShownProgress));
        // The challenge was passed, so its bar runs to the full threshold whatever progress was
        // last shown.
        auto fill = Fill(CurrentShownThreshold, CurrentShownThreshold);
        co_await fill;
        Trace("Progress bar fill complete for this challenge");
        _onChallengeThresholdReached.Invoke();
        engine::Forget(StopProgressBarSfx(), "SimpleMissionSingleChallengeTemplateView.Sfx");
        Trace("Stopped progress bar SFX");
        PlayHaptic(false);
        PlayOnce(_challengeCompleteSfx);
        Trace("Triggering and awaiting animation: " + _challengeCompletedTrigger);
        auto completed = Cancellable(TriggerAndAwaitAnimation(_challengeCompletedTrigger), token);
        co_await completed;
        // Looked up after the animation, because the status may have changed while it played.
        const std::shared_ptr<QuarloChallengeModel> passed =
            mission->GetChallengeByIndex(CurrentShownChallengeNumber - 1);
        Trace("Challenge status after animation: " + StatusText(passed));
        if (IsCompleted(passed)) {
            Trace("Challenge " + std::to_string(CurrentShownChallengeNumber) +
                  " completed, claiming");
            // Secondary trails are asked for because another challenge follows this one. The wait
            // covers the goods animation as well as the server's answer.
            auto claim = Cancellable(ClaimChallenge(CurrentShownChallengeNumber, true), token);
            const bool claimed = co_await claim;
            Trace(std::string("Claim status: ") + BoolText(claimed));
            // Returns before the reset below, so the shown state stays on the unclaimed challenge
            // and closing can save that one instead of skipping ahead.
            if (!claimed) {
                Trace("Claim failed, returning early");
                co_return;
            }
        }
        // The two values change together with no wait between them. Were one changed after a wait,
        // closing there could save the old challenge with zero progress, or the new one with the
        // old progress.
        CurrentShownProgress = 0;
        ++CurrentShownChallengeNumber;
        Trace("Moving to next challenge: " + std::to_string(CurrentShownChallengeNumber));
        auto animators = Cancellable(
            TriggerAdditionalAnimatorState(CurrentShownChallengeNumber, 0, false), token);
        co_await animators;
        // The loop's order doubles as the next challenge's index: order 1 reads index 1, which is
        // the challenge of order 2. Its step count becomes the full value for the next pass.
        const std::shared_ptr<QuarloChallengeModel> next = mission->GetChallengeByIndex(order);
        CurrentShownThreshold = next ? next->ChallengeStepsCount() : 0;
        Trace("Set CurrentShownThreshold to " + std::to_string(CurrentShownThreshold));
        // Comes after the threshold is set and before the claiming animation, so that animation
        // plays over the new challenge's goods and an empty bar.
        SetView(CurrentShownChallengeNumber, 0);
        PlayOnce(_progressBarResetSfx);
        Trace("Triggering and awaiting animation: " + _challengeClaimingTrigger);
        auto claiming = Cancellable(TriggerAndAwaitAnimation(_challengeClaimingTrigger), token);
        co_await claiming;
        _onNewChallengeStarted.Invoke();
        Trace("Triggering and awaiting animation: " + _challengeClaimedTrigger);
        auto awarded = Cancellable(TriggerAndAwaitAnimation(_challengeClaimedTrigger), token);
        co_await awarded;
    }

    // Evaluated after the loop, when the shown number has caught up. The result is kept because
    // the closing steps below need it again.
    const bool showingFinal = CurrentShownChallengeNumber == mission->GetNumChallenges();
    Trace(std::string("showingFinalChallenge: ") + BoolText(showingFinal));
    if (showingFinal) {
        Trace("Showing final challenge");
        _onLastChallengeStarted.Invoke();
        PlayOnce(_finalChallengeEntrySfx);
    }
    engine::Forget(PlayProgressBarSfx(), "SimpleMissionSingleChallengeTemplateView.Sfx");
    Trace("Animating current challenge: threshold=" + std::to_string(realThreshold) +
          ", progress=" + std::to_string(realProgress) +
          ", CurrentShownProgress=" + std::to_string(CurrentShownProgress));
    // After the loop this starts from 0; without a loop pass it starts from the progress last
    // shown.
    auto fill = Fill(realThreshold, realProgress);
    co_await fill;
    engine::Forget(StopProgressBarSfx(), "SimpleMissionSingleChallengeTemplateView.Sfx");
    Trace("Current challenge progress bar fill complete");

    // A partly filled challenge goes straight to the flow's end. With 7 of 10 steps the bar stops
    // at 7 and nothing is claimed.
    if (realProgress == realThreshold) {
        Trace("Challenge progress reached threshold");
        PlayOnce(_challengeCompleteSfx);
        Trace("Triggering and awaiting animation: " + _challengeCompletedTrigger);
        auto completed = Cancellable(TriggerAndAwaitAnimation(_challengeCompletedTrigger), token);
        co_await completed;
        PlayHaptic(false);
        _onChallengeThresholdReached.Invoke();
        // The last challenge gets a light pulse after the medium one, and its own event besides
        // the general one.
        if (showingFinal) {
            PlayHaptic(true);
            _onLastChallengeThresholdReached.Invoke();
        }
        const std::shared_ptr<QuarloChallengeModel> current =
            mission->GetChallengeByIndex(CurrentShownChallengeNumber - 1);
        Trace("Final challenge status: " + StatusText(current));
        // An Awarded challenge skips the claim but still plays the steps that follow.
        if (IsCompleted(current)) {
            Trace("Final challenge completed, claiming");
            auto claim = Cancellable(ClaimChallenge(CurrentShownChallengeNumber, false), token);
            const bool claimed = co_await claim;
            Trace(std::string("Final claim status: ") + BoolText(claimed));
            // Leaves without the end event and without setting _didFinishFlows, so a later closing
            // can still save this challenge as the shown one.
            if (!claimed) {
                Trace("Final claim failed, returning early");
                co_return;
            }
        }
        Trace("Triggering additional animator state for challenge " +
              std::to_string(CurrentShownChallengeNumber) + ", progress " +
              std::to_string(CurrentShownProgress));
        auto animators = Cancellable(
            TriggerAdditionalAnimatorState(CurrentShownChallengeNumber, CurrentShownProgress, true),
            token);
        co_await animators;
        // Moves on to the next challenge with an empty bar: finishing 2 of 4 shows 3 at 0. After
        // the last one there is no next challenge, so the finished bar stays on screen.
        if (!showingFinal) {
            CurrentShownProgress = 0;
            ++CurrentShownChallengeNumber;
            Trace("Moving to next challenge: " + std::to_string(CurrentShownChallengeNumber));
            SetView(CurrentShownChallengeNumber, 0);
            PlayOnce(_progressBarResetSfx);
            _onNewChallengeStarted.Invoke();
        }
    }
    Trace("Invoking _onFlowEnd");
    _onFlowEnd.Invoke();
    // Set after the last wait, so it stands for a flow shown to its end; Disabled then leaves the
    // saved state alone.
    _didFinishFlows = true;
    Trace("Progress animation finished");
}

engine::Task<bool> SimpleMissionSingleChallengeTemplateView::ClaimChallenge(
    int32_t challengeOrder, bool playSecondaryTrails) {
    return Run(&SimpleMissionSingleChallengeTemplateView::ClaimBody, this, challengeOrder,
               playSecondaryTrails);
}

// Claims by order and waits until the host has finished showing the goods. False means no goods
// were granted: no controller, no mission or a failed claim. A missing goods adapter still gives
// true, because the claim went through and there is just nothing to show.
engine::Task<bool> SimpleMissionSingleChallengeTemplateView::ClaimBody(int32_t challengeOrder,
                                                                       bool playSecondaryTrails) {
    Trace("Claiming challenge " + std::to_string(challengeOrder) +
          ", playSecondaryTrails: " + BoolText(playSecondaryTrails));
    QuarloMissionController* controller = QuarloMissionController::Instance();
    if (controller == nullptr || !_missionModel)
        co_return false;
    auto claim =
        controller->ClaimChallenge(challengeOrder, _missionModel->MissionType(), false, false);
    const std::optional<QuarloGoodsList> goods = co_await claim;
    Trace(std::string("ClaimChallenge: goodsList is ") + (goods ? "not null" : "null"));
    if (!goods) {
        Trace("Claim failed, goodsList is null");
        co_return false;
    }
    // The controller is looked up again, as the pointer from before the wait may no longer be
    // valid.
    controller = QuarloMissionController::Instance();
    IGoodsGameAdapter* adapter = controller != nullptr ? controller->GoodsGameAdapter : nullptr;
    if (adapter == nullptr)
        co_return true;
    // Bridges the host's callback to a task. The callback holds its own copy, so it can complete
    // the task even after this coroutine has ended, and it does so whether or not the view still
    // exists.
    const engine::TaskCompletionSource<void> shown;
    Trace("Calling OnGoodsClaimed");
    adapter->OnGoodsClaimed(
        *goods, _challengeRewardContainer.Get(),
        [shown, self = engine::Ref<SimpleMissionSingleChallengeTemplateView>(this)] {
            if (const SimpleMissionSingleChallengeTemplateView* view = self.Get())
                view->Trace("OnGoodsClaimed callback invoked");
            shown.TrySetResult();
        },
        playSecondaryTrails);
    Trace("Waiting for claim animation to complete");
    auto done = shown.Task();
    // Lasts until the host calls back. The two callers in PlayProgressBody wrap the whole claim in
    // Cancellable, so closing the popup ends their wait even if the callback has not come.
    co_await done;
    Trace("Claim animation completed");
    co_return true;
}

// The trigger is taken by value and moved on, so the coroutine owns its text across its waits and
// does not depend on the caller's string.
engine::Task<void> SimpleMissionSingleChallengeTemplateView::TriggerAndAwaitAnimation(
    std::string trigger) {
    return Run(&SimpleMissionSingleChallengeTemplateView::TriggerBody, this, std::move(trigger));
}

// Fires a trigger and waits for as long as the resulting state lasts. Without an animator it
// finishes at once, so the flow goes on without the visual.
engine::Task<void> SimpleMissionSingleChallengeTemplateView::TriggerBody(std::string trigger) {
    Trace("Triggering animation: " + trigger);
    if (!_challengeAnimator)
        co_return;
    _challengeAnimator->SetTrigger(trigger);
    // A zero-length update lets the animator act on the trigger now without moving time forward.
    // Together with the wait for the next frame, it is there so the length read below belongs to
    // the new state and not to the one being left.
    _challengeAnimator->Update(engine::Duration::zero());
    co_await engine::NextFrame();
    // Tested again because the animator may have been destroyed during the frame that passed.
    if (!_challengeAnimator)
        co_return;
    // Read from layer 0, in seconds; the delay takes milliseconds, hence the conversion.
    const float length = _challengeAnimator->GetCurrentStateInfo(0).Length();
    Trace("Animation duration: " + FloatText(length) + "s");
    auto wait = engine::Delay(engine::Milliseconds(GeneralUtilities::ToMiliseconds(length)));
    co_await wait;
    Trace("Finished awaiting animation: " + trigger);
}
