/*
 * Drives one bar across a whole mission and claims challenges as the bar passes their targets.
 * PlayProgressBody starts a tween whose updates go through OnProgressTick; that finds the targets
 * passed and hands each to ReachTarget, which plays effects and starts a claim.
 * CurrentAccumulatedProgress carries the last whole step from one tick to the next, so a target is
 * not reached twice. Two sets of challenge indices guard the claims, and a completion source lets
 * the flow wait for the latest answer. Initialize must fill the list of targets before a flow
 * runs, because the ticks compare against it.
 */
#include "missions/views/SimpleMissionAllChallengesTemplateView.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/OperationCanceled.h"
#include "engine/tasks/Waits.h"
#include "engine/tasks/WithCancellation.h"
#include "engine/tween/Tweens.h"
#include "goods/QuarloGoodsList.h"
#include "missions/controller/QuarloMissionController.h"
#include "missions/model/MissionMetaParams.h"
#include "missions/model/QuarloMissionModel.h"
#include "missions/views/AllChallengesChallengeDivider.h"
#include "missions/views/GenericMissionCompletionView.h"
#include "missions/views/NormalizedMissionProgress.h"
#include "missions/views/ScrollingProgressView.h"
#include "platform/contract/IGoodsGameAdapter.h"
#include "platform/contract/IHapticsGameAdapter.h"
#include "platform/contract/IQuarloPopupRef.h"
#include "platform/logging/QuarloLogger.h"

namespace {

// Positions are single precision: a position inside a challenge of many
// steps converts to a hair below the whole step it stands for, which would
// never reach that challenge's target. A hundredth of a step is taken as
// reached.
constexpr float WHOLE_STEP_TOLERANCE = 1e-2f;
// Milliseconds between the two pulses of FinalHapticBody.
constexpr int32_t FINAL_HAPTIC_PAUSE_MS = 500;

}  // namespace

// Without a bound mission there is nothing to follow or play, so the method leaves before it
// touches the event.
void SimpleMissionAllChallengesTemplateView::Enabled() {
    if (!_missionModel)
        return;
    // Initialize may have subscribed already. Removing the handler before adding it keeps one
    // subscription, so a single merge does not start the flow twice.
    _missionModel->OnModelStatusChanged.Remove(this,
                                               &SimpleMissionAllChallengesTemplateView::RerunFlow);
    _missionModel->OnModelStatusChanged.Add(this,
                                            &SimpleMissionAllChallengesTemplateView::RerunFlow);
    engine::Forget(Run(&SimpleMissionAllChallengesTemplateView::PlayFlows, this),
                   "SimpleMissionAllChallengesTemplateView.PlayFlows");
}

// The handler goes first, so a merge arriving from here on no longer re-runs the flow of a
// disabled template. Stopping the tween makes a flow still waiting on it throw instead of running
// its ending.
void SimpleMissionAllChallengesTemplateView::Disabled() {
    if (_missionModel)
        _missionModel->OnModelStatusChanged.Remove(
            this, &SimpleMissionAllChallengesTemplateView::RerunFlow);
    SimpleMissionTemplateView::Disabled();
    StopTween();
}

void SimpleMissionAllChallengesTemplateView::RerunFlow() {
    Initialize(_missionModel, _popupRef.Get());
}

void SimpleMissionAllChallengesTemplateView::Initialize(
    std::shared_ptr<QuarloMissionModel> missionModel, IQuarloPopupRef* popupRef) {
    // Rebuilt from scratch on each call, since a re-run would otherwise append a second set of
    // targets and shift the link between index and challenge. With no mission the list stays empty
    // and ticks reach nothing.
    _challengeAccumulatedThresholds.clear();
    if (missionModel)
        for (int32_t i = 0; i < missionModel->GetNumChallenges(); ++i)
            _challengeAccumulatedThresholds.push_back(
                missionModel->GetAccumulatedChallengeThreshold(i));
    // Holds on the first binding. RerunFlow arrives with the mission already bound and so leaves
    // the subscription as it is. The test has to come before the inherited Initialize, which
    // receives the mission.
    if (!_missionModel && missionModel)
        missionModel->OnModelStatusChanged.Resubscribe(
            this, &SimpleMissionAllChallengesTemplateView::RerunFlow);
    // A tween left running would keep claiming at the old flow's targets.
    StopTween();
    // The pointer is moved away here, so each use of missionModel has to stay above this call.
    SimpleMissionTemplateView::Initialize(std::move(missionModel), popupRef);
}

// The position in _dividers is the challenge index handed to the divider; an unset entry is
// skipped without shifting those after it.
void SimpleMissionAllChallengesTemplateView::UpdateDividers() {
    for (std::size_t i = 0; i < _dividers.size(); ++i)
        if (AllChallengesChallengeDivider* divider = _dividers[i].Get())
            divider->UpdateView(_missionModel, static_cast<int32_t>(i));
}

void SimpleMissionAllChallengesTemplateView::InitializeViews() {
    UpdateDividers();
    if (ScrollingProgressView* progress = _progressView.Get())
        progress->Initialize(_missionModel);
    SimpleMissionTemplateView::InitializeViews();
}

void SimpleMissionAllChallengesTemplateView::StartPlayFlows() {
    SimpleMissionTemplateView::StartPlayFlows();
    // A new flow may claim again what an earlier one could not; a claim
    // still on its way is not sent twice.
    _claimedInFlow = _claimsInFlight;
    UpdateDividers();
    // Has to follow the reset of _claimedInFlow, because MayClaim reads that set: with the old
    // entries still in it, a challenge refused in an earlier flow would be passed over again.
    TryClaimPreviousChallenges();
}

// A status other than Awarded is enough here; being Completed is not required. An index without a
// challenge, or no mission at all, gives false. Both sets are asked because an entry leaves
// _claimsInFlight when its answer comes but stays in _claimedInFlow until the next flow, which
// blocks a repeat after a refusal.
bool SimpleMissionAllChallengesTemplateView::MayClaim(int32_t challengeIndex) const {
    const std::shared_ptr<QuarloChallengeModel> challenge =
        _missionModel ? _missionModel->GetChallengeByIndex(challengeIndex) : nullptr;
    return challenge && challenge->Status() != ChallengeStatus::Awarded &&
           !_claimedInFlow.contains(challengeIndex) && !_claimsInFlight.contains(challengeIndex);
}

// The shared entrance for claims from the flow's start and from the tween, so both pass the same
// test. The task is not awaited: the bar goes on moving while the server answers.
void SimpleMissionAllChallengesTemplateView::StartClaim(int32_t challengeIndex,
                                                        bool playSecondaryTrails) {
    if (!MayClaim(challengeIndex))
        return;
    engine::Forget(ClaimChallenge(challengeIndex, playSecondaryTrails),
                   "SimpleMissionAllChallengesTemplateView.ClaimChallenge");
}

void SimpleMissionAllChallengesTemplateView::TryClaimPreviousChallenges() {
    try {
        QuarloMissionController* controller = QuarloMissionController::Instance();
        // A local owner keeps the mission alive through the loop, whatever the claims started
        // inside it do to _missionModel.
        const std::shared_ptr<QuarloMissionModel> mission = _missionModel;
        if (controller == nullptr || !mission)
            return;
        const std::shared_ptr<MissionMetaParams> meta =
            controller->GetLastViewedChallenge(mission->MissionType(), mission->MissionId());
        const int32_t count = mission->GetNumChallenges();
        for (int32_t i = 0; i < count; ++i) {
            const std::shared_ptr<QuarloChallengeModel> challenge = mission->GetChallengeByIndex(i);
            if (!challenge || challenge->Status() != ChallengeStatus::Completed)
                continue;
            // A challenge that became Completed after the last save is left alone here: the bar
            // has yet to pass its target on screen, and ReachTarget claims it then. Without saved
            // parameters this test is skipped and a Completed challenge is claimed at once.
            if (meta &&
                meta->GetChallengeLastVisibleStatus(*challenge) != ChallengeStatus::Completed)
                continue;
            // Orders count from 1 and indices from 0. The secondary trails are left out for the
            // last challenge, whose order equals the count.
            StartClaim(challenge->Order() - 1, challenge->Order() != count);
        }
    } catch (const std::exception& failure) {
        QuarloLogger::Error(std::string(CLAIM_PREVIOUS_ERROR) + failure.what());
    }
}

// Subtracts the steps of the challenges before the given order. With challenges of 5 and 10 steps,
// an accumulated 12 at order 2 gives 12 - 5 = 7. Order 1 has nothing before it and returns the
// input unchanged; without a mission the result is 0. The result is not clamped, so an order ahead
// of the progress gives a negative number.
int32_t SimpleMissionAllChallengesTemplateView::UnAccumulateProgress(int32_t accumulatedProgress,
                                                                     int32_t challengeOrder) const {
    if (!_missionModel)
        return 0;
    if (challengeOrder <= 1)
        return accumulatedProgress;
    int32_t before = 0;
    for (int32_t i = 0; i <= challengeOrder - 2; ++i)
        if (const std::shared_ptr<QuarloChallengeModel> challenge =
                _missionModel->GetChallengeByIndex(i))
            before += challenge->ChallengeStepsCount();
    return accumulatedProgress - before;
}

float SimpleMissionAllChallengesTemplateView::GetNormalizedPosition(
    int32_t challengeOrder, int32_t challengeProgress) const {
    return NormalizedMissionProgress::GetNormalizedPosition(_missionModel.get(), challengeOrder,
                                                            challengeProgress);
}

float SimpleMissionAllChallengesTemplateView::ProgressBarValueToAccumulatedProgress(
    float progressBarValue) const {
    return NormalizedMissionProgress::ProgressBarValueToAccumulatedProgress(_missionModel.get(),
                                                                            progressBarValue);
}

// Can be called at any time and repeatedly, since an absent or finished tween is skipped. Killing
// does not count as completing: PlayProgressBody sees its wait end with false and throws.
void SimpleMissionAllChallengesTemplateView::StopTween() {
    if (_progressTween && _progressTween->IsValid())
        _progressTween->Kill();
    _progressTween.reset();
}

engine::Task<void> SimpleMissionAllChallengesTemplateView::PlayProgressAnimation() {
    return Run(&SimpleMissionAllChallengesTemplateView::PlayProgressBody, this);
}

engine::Task<void> SimpleMissionAllChallengesTemplateView::PlayProgressBody() {
    // The early exits come before _onFlowStart, so listeners are not told of a flow that has
    // nothing to animate.
    if (!GameObject().ActiveInHierarchy())
        co_return;
    const std::shared_ptr<QuarloMissionModel> mission = _missionModel;
    const std::shared_ptr<QuarloChallengeModel> active =
        mission ? mission->GetActiveChallenge() : nullptr;
    if (!active)
        co_return;
    // Taken before the first wait, so it belongs to this flow; the update callback and both waits
    // below use the same token.
    const engine::CancellationToken token = FlowToken();
    _onFlowStart.Invoke();
    // The stored progress counts from the mission's beginning, while a normalized position is
    // built from an order and the steps inside that challenge.
    const int32_t shownProgress =
        UnAccumulateProgress(CurrentAccumulatedProgress, CurrentShownChallengeNumber);
    // Decided once for the whole animation. It lets ReachTarget tell a last target passed with the
    // mission complete from other cases.
    const bool completedMission =
        mission->GetAccumulatedChallengeProgress() == mission->GetTotalMissionProgressSteps();
    const float start = GetNormalizedPosition(CurrentShownChallengeNumber, shownProgress);
    const float end = GetNormalizedPosition(active->Order(), active->ChallengeProgress());
    engine::Forget(PlayProgressBarSfx(), "SimpleMissionAllChallengesTemplateView.Sfx");

    StopTween();
    // Shared by the tween's getter and setter, which outlive this scope's locals. The bar does not
    // read it: the update callback works out its position from the elapsed share.
    auto value = std::make_shared<float>(start);
    engine::Tween tween =
        engine::Tweens::To([value] { return *value; }, [value](float v) { *value = v; }, end,
                           engine::Seconds(_progressUpdateDuration));
    tween.SetEase(_progressEase).SetTarget(GameObject());
    // The callback holds the tween weakly: the tween owns the callback.
    std::weak_ptr<engine::detail::TweenCore> core = tween.Core();
    // The view is held through a Ref and looked up on each update, because it can be gone while
    // the tween still runs. The token test keeps a cancelled flow from moving the bar or claiming.
    tween.OnUpdate([self = engine::Ref<SimpleMissionAllChallengesTemplateView>(this), core, start,
                    end, completedMission, token] {
        SimpleMissionAllChallengesTemplateView* view = self.Get();
        const std::shared_ptr<engine::detail::TweenCore> running = core.lock();
        if (view == nullptr || !running || token.IsCancellationRequested())
            return;
        // The returned step count is stored as the starting point of the next tick; without this
        // the same targets would be reached again on each frame.
        view->CurrentAccumulatedProgress =
            view->OnProgressTick(start, end, engine::Tween(running).ElapsedPercentage(),
                                 view->CurrentAccumulatedProgress, completedMission);
        // Runs after the tick because ReachTarget may have raised the shown number. With
        // challenges of 5 and 10 steps, a tick from 4 to 7 moves the number from 1 to 2, and the
        // shown progress becomes 7 - 5 = 2.
        view->CurrentShownProgress = view->UnAccumulateProgress(view->CurrentAccumulatedProgress,
                                                                view->CurrentShownChallengeNumber);
    });
    _progressTween = tween;
    auto completion = tween.Completion(token);
    const bool completed = co_await completion;
    // A tween that did not complete was stopped for a closing or a new flow,
    // which may not have cancelled this one yet: its end is not reached.
    if (!completed)
        throw engine::OperationCanceled();
    engine::Forget(StopProgressBarSfx(), "SimpleMissionAllChallengesTemplateView.Sfx");
    // The end of the tween is always processed, whatever its last frame did.
    OnProgressTick(start, end, 1.0f, CurrentAccumulatedProgress, completedMission);
    // Empty until a first claim starts. The source is completed on a refusal too, so a failed
    // claim does not hold back the flow's end; a cancellation during the wait throws.
    if (_claimChallengeCompletionSource) {
        auto answered = engine::WithCancellation(_claimChallengeCompletionSource->Task(), token,
                                                 engine::OnCancel::Throw);
        co_await answered;
    }
    _onFlowEnd.Invoke();
}

// Turns the elapsed share into a position, then into accumulated steps. The bar moves on each
// call, but events and claims need at least one new whole step. The caller must keep the returned
// value and pass it back as lastAccumulatedProgressIntValue.
int32_t SimpleMissionAllChallengesTemplateView::OnProgressTick(
    float normalizedStartPosition, float normalizedEndPosition, float elapsedProgress,
    int32_t lastAccumulatedProgressIntValue, bool missionComplete) {
    const float position =
        normalizedStartPosition +
        (normalizedEndPosition - normalizedStartPosition) * std::clamp(elapsedProgress, 0.0f, 1.0f);
    // Shifts the value before rounding down: 14.995 becomes 15.005 and counts as step 15, while
    // 14.5 becomes 14.51 and stays at 14.
    const float accumulated =
        ProgressBarValueToAccumulatedProgress(position) + WHOLE_STEP_TOLERANCE;
    if (ScrollingProgressView* progress = _progressView.Get())
        progress->UpdateAccumulatedProgress(position, accumulated);
    const auto reached = static_cast<int32_t>(std::floor(accumulated));
    if (reached <= lastAccumulatedProgressIntValue)
        return reached;
    // Fires once for a tick that gained steps, however many: going from 3 to 6 is one call.
    _onChallengeProgressIncrement.Invoke();
    // Every target passed since the last tick, not only one landed on.
    for (std::size_t i = 0; i < _challengeAccumulatedThresholds.size(); ++i) {
        const int32_t target = _challengeAccumulatedThresholds[i];
        // The range excludes the old value and includes the new one. With targets 5, 15 and 35, a
        // tick from 5 to 17 reaches 15 alone: 5 belonged to an earlier tick and 35 is still ahead.
        if (lastAccumulatedProgressIntValue < target && target <= reached)
            ReachTarget(static_cast<int32_t>(i), missionComplete);
    }
    return reached;
}

// Runs once for each target passed, in ascending index order, so a tick over two targets raises
// the shown number twice. The claim is started, not awaited, and the effects do not depend on its
// answer. The index must lie inside _challengeAccumulatedThresholds, since it is used unchecked.
void SimpleMissionAllChallengesTemplateView::ReachTarget(int32_t challengeIndex,
                                                         bool missionComplete) {
    const int32_t target = _challengeAccumulatedThresholds[challengeIndex];
    const int32_t total = _missionModel ? _missionModel->GetTotalMissionProgressSteps() : 0;
    PlayOnce(_challengeCompleteSfx);
    PlayHaptic(false);
    StartClaim(challengeIndex, target != total);
    // Raised before the event and the animator call, so both see the number that follows the
    // challenge just reached.
    ++CurrentShownChallengeNumber;
    _onChallengeThresholdReached.Invoke();
    engine::Forget(TriggerAdditionalAnimatorState(CurrentShownChallengeNumber, CurrentShownProgress,
                                                  missionComplete && target == total),
                   "SimpleMissionAllChallengesTemplateView.TriggerAdditionalAnimatorState");
    const std::size_t count = _challengeAccumulatedThresholds.size();
    // A target equal to the mission's total is the last one. The completion display also needs
    // missionComplete, which was fixed when the flow began.
    if (target == total) {
        _onLastChallengeThresholdReached.Invoke();
        if (missionComplete) {
            // Reaching the last target but one means the final challenge begins: with 5, 15 and 35
            // that is 15. The size test comes first because count is unsigned, and with a single
            // challenge count - 2 would wrap to a huge index.
            GenericMissionCompletionView::ShowCompleteUnder(GameObject());
        }
    } else if (count >= 2 && target == _challengeAccumulatedThresholds[count - 2]) {
        // The last challenge has just begun.
        _onLastChallengeStarted.Invoke();
        engine::Forget(FinalChallengeHaptic(), "SimpleMissionAllChallengesTemplateView.Haptic");
    }
}

engine::Task<void> SimpleMissionAllChallengesTemplateView::ClaimChallenge(
    int32_t challengeIndex, bool playSecondaryTrails) {
    return Run(&SimpleMissionAllChallengesTemplateView::ClaimBody, this, challengeIndex,
               playSecondaryTrails);
}

// Sends one claim and hands the goods to the host. It marks the challenge, shows the loading
// state, waits for the answer, then releases the flow's wait before it looks at the result. It
// does not test MayClaim itself, so callers that need the single-claim rule go through StartClaim.
engine::Task<void> SimpleMissionAllChallengesTemplateView::ClaimBody(int32_t challengeIndex,
                                                                     bool playSecondaryTrails) {
    QuarloMissionController* controller = QuarloMissionController::Instance();
    const std::shared_ptr<QuarloMissionModel> mission = _missionModel;
    if (controller == nullptr || !mission)
        co_return;
    // The local handle stays tied to this claim. A later claim replaces the member, and completing
    // the member instead would then answer for the wrong one.
    const engine::TaskCompletionSource<void> answered;
    _claimChallengeCompletionSource = answered;
    // Both marks are set before the wait, so a second request for this challenge is refused while
    // the first is on its way.
    _claimedInFlow.insert(challengeIndex);
    _claimsInFlight.insert(challengeIndex);
    // An index without a divider yields an empty Ref; the claim still runs, without a loading
    // state or a starting point for the goods.
    const engine::Ref<AllChallengesChallengeDivider> divider =
        challengeIndex >= 0 && challengeIndex < static_cast<int32_t>(_dividers.size())
            ? _dividers[challengeIndex]
            : engine::Ref<AllChallengesChallengeDivider>();
    if (AllChallengesChallengeDivider* shown = divider.Get())
        shown->ShowLoading();
    // The controller takes the order, which counts from 1: index 0 is claimed as order 1.
    auto claim =
        controller->ClaimChallenge(challengeIndex + 1, mission->MissionType(), false, false);
    const std::optional<QuarloGoodsList> goods = co_await claim;
    // Cleared on either outcome, so the next flow may try a refused challenge again; the mark in
    // _claimedInFlow still blocks it for the rest of this one.
    _claimsInFlight.erase(challengeIndex);
    answered.TrySetResult();
    if (!goods)
        co_return;  // the divider keeps its loading state; the controller told the player
    // Fetched again because the controller, like the divider below, may have gone during the wait.
    controller = QuarloMissionController::Instance();
    IGoodsGameAdapter* adapter = controller != nullptr ? controller->GoodsGameAdapter : nullptr;
    if (adapter == nullptr)
        co_return;
    AllChallengesChallengeDivider* from = divider.Get();
    adapter->OnGoodsClaimed(
        *goods, from != nullptr ? &from->Transform() : nullptr,
        [self = engine::Ref<SimpleMissionAllChallengesTemplateView>(this), divider] {
            SimpleMissionAllChallengesTemplateView* view = self.Get();
            if (view == nullptr)
                return;
            if (AllChallengesChallengeDivider* shown = divider.Get())
                shown->UpdateView(view->_missionModel);
            view->_onNewChallengeStarted.Invoke();
        },
        playSecondaryTrails);
}

engine::Task<void> SimpleMissionAllChallengesTemplateView::FinalChallengeHaptic() {
    return Run(&SimpleMissionAllChallengesTemplateView::FinalHapticBody, this);
}

engine::Task<void> SimpleMissionAllChallengesTemplateView::FinalHapticBody() {
    PlayHaptic(true);
    auto pause = engine::Delay(engine::Milliseconds(FINAL_HAPTIC_PAUSE_MS));
    co_await pause;
    PlayHaptic(false);
}

// Does nothing when there is no controller or no haptics adapter, so the effects around it run the
// same on a host without haptics.
void SimpleMissionAllChallengesTemplateView::PlayHaptic(bool light) const {
    QuarloMissionController* controller = QuarloMissionController::Instance();
    if (controller == nullptr || controller->HapticsGameAdapter == nullptr)
        return;
    if (light)
        controller->HapticsGameAdapter->PlayLight();
    else
        controller->HapticsGameAdapter->PlayMedium();
}
