/*
 * Plays a mission as a scrolling path, running its own cancellable flow around the base template's
 * flow. Enabling the object starts the flow and a short run of layout rebuilds; disabling it
 * cancels the flow's source, so the next wait throws and the coroutines unwind to PlayFlowsBody.
 * Reposition, Wait and AwaitTween take their token from FlowToken, so PlayFlows must have run
 * before they can wait. Progress travels as a normalized position: it is worked out from a
 * challenge's order and steps, moves the slider, and is turned back into whole steps that are told
 * to the challenge views.
 */
#include "missions/views/ScrollingMissionView.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <functional>
#include <string>
#include <utility>

#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/OperationCanceled.h"
#include "engine/tasks/Waits.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/ScrollRect.h"
#include "missions/controller/QuarloMissionController.h"
#include "missions/model/MissionMetaParams.h"
#include "missions/model/QuarloMissionModel.h"
#include "missions/views/GenericMissionCompletionView.h"
#include "missions/views/NormalizedMissionProgress.h"
#include "missions/views/ScrollingChallengeView.h"
#include "missions/views/ScrollingProgressView.h"
#include "platform/common/AnimatorExtensions.h"
#include "platform/common/GeneralUtilities.h"
#include "platform/logging/QuarloLogger.h"

namespace {

// Freshly instantiated challenge views can change the content's size for some frames, and a
// normalized scroll position is relative to that size, so one rebuild would not be enough.
constexpr int32_t LAYOUT_REFRESH_FRAMES = 10;
// With ten intervals the final hold sets the position every 50 ms, eleven times in all, counting
// the one after the last wait.
constexpr float FINAL_REPOSITION_DURATION = 0.5f;
constexpr int32_t REPOSITION_INTERVALS = 10;
// The shortest hold before a scripted scroll; the rest of its delay is a
// pause after it.
constexpr float MIN_HOLD = 0.5f;
// Positions are single precision: a position inside a challenge of many
// steps converts to a hair below the whole step it stands for (step 1 of
// 5000 after 5 steps reads 5.99957), which would show one step short and
// never tell the challenges of that step. A hundredth of a step is taken as
// reached.
constexpr float WHOLE_STEP_TOLERANCE = 1e-2f;

engine::Duration SecondsAsWholeMilliseconds(float seconds) {
    return engine::Milliseconds(GeneralUtilities::ToMiliseconds(seconds));
}

// The completion widgets of the object and of its active children.

}  // namespace

// Without a mission nothing starts, not even the blocker. The rebuilds and the flow run side by
// side: the flow does not wait for the layout, which is why its holds set the position repeatedly.
void ScrollingMissionView::Enabled() {
    if (!_missionModel)
        return;
    engine::Forget(RefreshLayoutRoutine(), "ScrollingMissionView.RefreshLayout");
    engine::Forget(PlayFlows(), "ScrollingMissionView.PlayFlows");
}

// The cancelled source is kept, not reset. Until the next PlayFlows, FlowToken throws and
// SaveLastViewedChallengeStatus does nothing, so a late save cannot mark progress as seen that the
// player was never shown.
void ScrollingMissionView::Disabled() {
    if (disabledCancellationSource)
        disabledCancellationSource->Cancel();
}

void ScrollingMissionView::InitializeViews() {
    // The fallback must be in place before PopulateChallengeViews, which takes the last
    // challenge's template from this field alone.
    if (!finalChallengeViewTemplate)
        finalChallengeViewTemplate = challengeViewTemplate;
    MissionTemplateView::InitializeViews();
    PopulateChallengeViews();
    if (ScrollingProgressView* progress = progressView.Get())
        progress->Initialize(_missionModel);
    // An inactive object skips the rebuilds here; Enabled starts them once it is shown.
    if (GameObject().ActiveInHierarchy())
        engine::Forget(RefreshLayoutRoutine(), "ScrollingMissionView.RefreshLayout");
}

void ScrollingMissionView::PopulateChallengeViews() {
    engine::RectTransform* holder = challengesHolder.Get();
    if (holder == nullptr || !_missionModel)
        return;
    // Clearing both the children and the list lets this run again for a new mission without
    // doubling the path or keeping references to the old views.
    holder->DestroyChildren();
    challengeViews.clear();
    const std::vector<std::shared_ptr<QuarloChallengeModel>>& challenges =
        _missionModel->Challenges();
    // The last index takes the final template: with three challenges, indexes 0 and 1 use the
    // normal one and index 2 the final one. A mission with a single challenge uses just the final
    // template.
    for (std::size_t i = 0; i < challenges.size(); ++i) {
        const std::shared_ptr<engine::Template>& made =
            i + 1 == challenges.size() ? finalChallengeViewTemplate : challengeViewTemplate;
        engine::GameObject* instance = made ? made->Instantiate(holder) : nullptr;
        ScrollingChallengeView* view =
            instance ? instance->GetComponent<ScrollingChallengeView>() : nullptr;
        if (view == nullptr) {
            QuarloLogger::Error("Scrolling mission template has no challenge view for challenge " +
                                std::to_string(challenges[i]->Order()) + " of mission " +
                                _missionModel->MissionId());
            // An empty reference keeps challengeViews[i] in step with challenges[i]. Code that
            // walks the list therefore has to check Get() for null, as OnProgressAnimationUpdate
            // does.
            challengeViews.emplace_back();
            continue;
        }
        // Orders count from 1 while UpdateView takes a 0-based index, so order 1 becomes index 0.
        view->UpdateView(_missionModel, challenges[i]->Order() - 1);
        challengeViews.emplace_back(view);
    }
}

engine::Task<void> ScrollingMissionView::RefreshLayoutRoutine() {
    return Run(&ScrollingMissionView::RefreshLayoutBody, this);
}

// This does not use the flow's token, so cancelling or replaying a flow leaves the rebuilds
// running. The scroll view is looked up anew after each frame because it may be gone by then.
engine::Task<void> ScrollingMissionView::RefreshLayoutBody() {
    for (int32_t i = 0; i < LAYOUT_REFRESH_FRAMES; ++i) {
        auto frame = engine::NextFrame();
        co_await frame;
        const engine::ScrollRect* scroll = scrollRect.Get();
        if (scroll != nullptr && scroll->Content() != nullptr)
            engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*scroll->Content());
    }
}

// A plain function, not a coroutine: the blocker is up, the older flow cancelled and the new token
// source in place before the body is created. The increased count is this flow's number, which its
// release compares later.
engine::Task<void> ScrollingMissionView::PlayFlows() {
    SetBlocking(true);
    if (disabledCancellationSource)
        disabledCancellationSource->Cancel();
    disabledCancellationSource.emplace();
    return Run(&ScrollingMissionView::PlayFlowsBody, this, ++_flowCount);
}

engine::Task<void> ScrollingMissionView::BaseFlows() {
    // The qualified call matters: an unqualified PlayFlows() would come back to the override above
    // and begin another flow.
    return MissionTemplateView::PlayFlows();
}

engine::Task<void> ScrollingMissionView::PlayFlowsBody(int32_t flow) {
    // Let go of the pointer at every end of this flow, unless a newer flow
    // holds it by then.
    struct Release {
        // A reference that can turn null, since the coroutine may be torn down when the view is
        // already destroyed.
        engine::Ref<ScrollingMissionView> view;
        int32_t flow;
        // As a destructor this runs on a normal end, on a cancellation and on any other exception.
        // If flow 1 ends after flow 2 has begun, the count is 2, so flow 1 leaves the blocker up.
        ~Release() {
            ScrollingMissionView* alive = view.Get();
            if (alive != nullptr && alive->_flowCount == flow)
                alive->SetBlocking(false);
        }
    } release{engine::Ref<ScrollingMissionView>(this), flow};
    try {
        auto base = BaseFlows();
        co_await base;
        QuarloLogger::Debug("Done playing flows");
        float position = 0.0f;
        // Read after the base flow has finished, so the path settles where the mission stands now
        // and not where it stood when the flow began.
        const std::shared_ptr<QuarloChallengeModel> active =
            _missionModel ? _missionModel->GetActiveChallenge() : nullptr;
        if (active)
            position = GetNormalizedPosition(active->Order(), active->ChallengeProgress());
        else
            QuarloLogger::Error(
                "Scrolling mission template has no active challenge to scroll "
                "to; it rests at the start");
        if (scrollDirection == ScrollDirection::Down || scrollDirection == ScrollDirection::Left)
            position = 1.0f - position;
        auto settle = Reposition(position, FINAL_REPOSITION_DURATION, REPOSITION_INTERVALS);
        co_await settle;
    } catch (const engine::OperationCanceled&) {
        // Closed or replayed: nothing more to show.
    }
}

// Throwing instead of returning a dead token stops a cancelled flow at its next step, even where
// that step would not have waited.
engine::CancellationToken ScrollingMissionView::FlowToken() const {
    if (!disabledCancellationSource || disabledCancellationSource->IsCancellationRequested())
        throw engine::OperationCanceled();
    return disabledCancellationSource->Token();
}

void ScrollingMissionView::SaveLastViewedChallengeStatus() {
    if (!disabledCancellationSource || disabledCancellationSource->IsCancellationRequested())
        return;
    MissionTemplateView::SaveLastViewedChallengeStatus();
}

engine::Task<void> ScrollingMissionView::PlayFtueAnimation() {
    return Run(&ScrollingMissionView::PlayFtueBody, this);
}

engine::Task<void> ScrollingMissionView::PlayFtueBody() {
    QuarloLogger::Debug("Playing FTUE animation");
    // With the default delay of 2 seconds the hold is 1.5 and the pause 0.5. A delay of 0.3 still
    // holds for 0.5, the rest comes out at -0.2 and the pause is skipped.
    const float hold = std::max(ftueDelayBeforeScroll - MIN_HOLD, MIN_HOLD);
    const float rest = ftueDelayBeforeScroll - hold;
    auto held = Reposition(1.0f, hold, REPOSITION_INTERVALS);
    co_await held;
    if (rest > 0.0f) {
        auto pause = Wait(rest);
        co_await pause;
    }
    engine::Tween intro = GetScrollingTween(1.0f, 0.0f, ftueIntroAnimDuration);
    intro.SetEase(ftueEase);
    auto scrolled = AwaitTween(intro);
    co_await scrolled;
}

engine::Task<void> ScrollingMissionView::PlayProgressAnimation() {
    return Run(&ScrollingMissionView::PlayProgressBody, this);
}

engine::Task<void> ScrollingMissionView::PlayProgressBody() {
    QuarloLogger::Debug("Playing Progress animation");
    QuarloMissionController* controller = QuarloMissionController::Instance();
    const std::shared_ptr<QuarloMissionModel> mission = _missionModel;
    const std::shared_ptr<QuarloChallengeModel> active =
        mission ? mission->GetActiveChallenge() : nullptr;
    // Returns normally, without a hold or a scroll, so the awaiting flow carries on as if the
    // animation had finished.
    if (controller == nullptr || !active)
        co_return;
    // A copy: the kept record must stay what the player saw until the flow
    // saves, so that a cancelled flow is replayed from the same place.
    MissionMetaParams seen =
        *controller->GetLastViewedChallenge(mission->MissionType(), mission->MissionId());
    // Lifts an unset or negative record to the first challenge with no steps: order 0 and progress
    // -1 become order 1 and progress 0. Orders start at 1.
    seen.LastVisibleProgress = std::max(seen.LastVisibleProgress, 0);
    seen.LastVisibleOrder = std::max(seen.LastVisibleOrder, 1);
    const bool completedMission =
        mission->GetAccumulatedChallengeProgress() == mission->GetTotalMissionProgressSteps();
    // Both ends are fixed before the first wait, so progress arriving during the hold does not
    // move the target of this scroll.
    const float start = GetNormalizedPosition(seen.LastVisibleOrder, seen.LastVisibleProgress);
    const float end = GetNormalizedPosition(active->Order(), active->ChallengeProgress());
    const float hold = std::max(progressDelayBeforeScroll - MIN_HOLD, MIN_HOLD);
    auto held = Reposition(start, hold, REPOSITION_INTERVALS);
    co_await held;
    const float rest = progressDelayBeforeScroll - hold;
    if (rest > 0.0f) {
        auto pause = Wait(rest);
        co_await pause;
    }
    // The highest step already told to the challenge views. It is shared because the tween's
    // callback updates it while this coroutine is suspended, and the last update below needs the
    // latest value.
    auto shown = std::make_shared<int32_t>(controller->GetLastAccumulatedChallengeProgress(
        mission->MissionType(), mission->MissionId()));
    engine::Tween scroll = GetScrollingTween(start, end, progressUpdateDuration);
    scroll.SetEase(progressEase);
    // The callback holds the tween weakly: the tween owns the callback.
    std::weak_ptr<engine::detail::TweenCore> core = scroll.Core();
    scroll.OnUpdate([self = engine::Ref<ScrollingMissionView>(this), core, shown, start, end,
                     completedMission] {
        // Either can be gone when the tween ticks: the view by destruction, the tween's core by
        // its release.
        ScrollingMissionView* view = self.Get();
        const std::shared_ptr<engine::detail::TweenCore> running = core.lock();
        if (view == nullptr || !running)
            return;
        *shown = view->OnProgressAnimationUpdate(
            start, end, engine::Tween(running).ElapsedPercentage(), *shown, completedMission);
    });
    auto scrolled = AwaitTween(scroll);
    co_await scrolled;
    // Brings the slider exactly to the end, also when there was no scroll view to tween or the
    // last tick fell short of 1. Passing *shown keeps steps the callback has already told from
    // being told again.
    OnProgressAnimationUpdate(start, end, 1.0f, *shown, completedMission);
}

void ScrollingMissionView::UpdateViewToCurrentData() {
    const std::shared_ptr<QuarloMissionModel> mission = _missionModel;
    const std::shared_ptr<QuarloChallengeModel> active =
        mission ? mission->GetActiveChallenge() : nullptr;
    if (!active)
        return;
    const int32_t accumulated = mission->GetAccumulatedChallengeProgress();
    const int32_t total = mission->GetTotalMissionProgressSteps();
    // Passing the current total as the last value leaves no new step to report. At 7 steps the
    // position converts back to 7, which is not above 7, so just the slider and the counter move:
    // no challenge view is told and no completion widget plays.
    OnProgressAnimationUpdate(0.0f,
                              GetNormalizedPosition(active->Order(), active->ChallengeProgress()),
                              1.0f, accumulated, accumulated == total);
}

int32_t ScrollingMissionView::OnProgressAnimationUpdate(float normalizedStartPosition,
                                                        float normalizedEndPosition,
                                                        float elapsedProgress,
                                                        int32_t lastAccumulatedProgressIntValue,
                                                        bool missionComplete) {
    const float position =
        normalizedStartPosition +
        (normalizedEndPosition - normalizedStartPosition) * std::clamp(elapsedProgress, 0.0f, 1.0f);
    const float accumulated =
        ProgressBarValueToAccumulatedProgress(position) + WHOLE_STEP_TOLERANCE;
    if (ScrollingProgressView* progress = progressView.Get())
        progress->UpdateAccumulatedProgress(position, accumulated);
    // The tolerance is already added: 5.99957 becomes 6.00957 and counts as 6, while 5.98 becomes
    // 5.99 and still counts as 5.
    const auto reached = static_cast<int32_t>(std::floor(accumulated));
    if (reached <= lastAccumulatedProgressIntValue)
        return reached;
    QuarloLogger::Debug("Progress incremented");
    // Steps jumped within one tick are told together: going from 3 to 6 makes one call per view,
    // with 6. Views must therefore compare against their range and not wait for an exact step.
    for (const auto& challenge : challengeViews)
        if (ScrollingChallengeView* view = challenge.Get())
            view->OnCurrentProgressIncremented(reached);
    // Steps passed midway must not set off the completion widgets, so the elapsed share has to be
    // 1, give or take float error.
    if (std::fabs(elapsedProgress - 1.0f) <= 1e-6f && missionComplete) {
        GenericMissionCompletionView::ShowCompleteUnder(GameObject());
    }
    return reached;
}

engine::Task<void> ScrollingMissionView::Reposition(float normalizedPosition, float duration,
                                                    int32_t intervals) {
    return Run(&ScrollingMissionView::RepositionBody, this, normalizedPosition, duration,
               intervals);
}

engine::Task<void> ScrollingMissionView::RepositionBody(float normalizedPosition, float duration,
                                                        int32_t intervals) {
    const bool vertical = IsVertical();
    // Checked before FlowToken: without a scroll view the hold ends at once, and neither waits nor
    // throws.
    if (scrollRect.Get() == nullptr)
        co_return;
    const engine::CancellationToken token = FlowToken();
    // The check on intervals avoids a division by zero. With zero intervals the loop is skipped
    // and the position is set once, without any wait.
    const engine::Duration step =
        SecondsAsWholeMilliseconds(intervals > 0 ? duration / static_cast<float>(intervals) : 0.0f);
    for (int32_t i = 0; i < intervals; ++i) {
        SetScrollRect(normalizedPosition, vertical);
        auto wait = engine::Delay(step, token, engine::TimeSource::Scaled, engine::OnCancel::Throw);
        co_await wait;
        // The scroll view may have been destroyed during the wait.
        if (scrollRect.Get() == nullptr)
            co_return;
    }
    SetScrollRect(normalizedPosition, vertical);
    QuarloLogger::Debug("Done repositioning");
}

void ScrollingMissionView::SetScrollRect(float normalizedPos, bool isVertical) {
    engine::ScrollRect* scroll = scrollRect.Get();
    if (scroll == nullptr)
        return;
    if (isVertical)
        scroll->SetVerticalNormalizedPosition(normalizedPos);
    else
        scroll->SetHorizontalNormalizedPosition(normalizedPos);
}

// Building the tween already moves the scroll view to the tween's first position, so call this
// when the scroll is due to begin and not ahead of time.
engine::Tween ScrollingMissionView::GetScrollingTween(float normalizedStartPos,
                                                      float normalizedEndPos, float duration) {
    return IsVertical() ? GetScrollVertically(normalizedStartPos, normalizedEndPos, duration)
                        : GetScrollHorizontally(normalizedStartPos, normalizedEndPos, duration);
}

namespace {

// A tween of one axis of the scroll view's normalized position from `from`
// to `to`, set at `from` first; it dies with the scroll view.
engine::Tween ScrollAxis(engine::ScrollRect& scroll, bool vertical, float from, float to,
                         float duration) {
    engine::Ref<engine::ScrollRect> target(&scroll);
    // Both lambdas look the scroll view up on each call; once it is gone, reading gives 0 and
    // writing does nothing.
    const auto get = [target, vertical] {
        const engine::ScrollRect* alive = target.Get();
        if (alive == nullptr)
            return 0.0f;
        return vertical ? alive->VerticalNormalizedPosition()
                        : alive->HorizontalNormalizedPosition();
    };
    const auto set = [target, vertical](float value) {
        engine::ScrollRect* alive = target.Get();
        if (alive == nullptr)
            return;
        if (vertical)
            alive->SetVerticalNormalizedPosition(value);
        else
            alive->SetHorizontalNormalizedPosition(value);
    };
    set(from);
    // The position was set to the start value just before, because the tween is given just a
    // getter and an end value. A negative duration from the template counts as zero.
    engine::Tween tween =
        engine::Tweens::To(get, set, to, engine::Seconds(std::max(duration, 0.0f)));
    tween.SetTarget(scroll);
    return tween;
}

}  // namespace

engine::Tween ScrollingMissionView::GetScrollVertically(float normalizedStartPos,
                                                        float normalizedEndPos, float duration) {
    engine::ScrollRect* scroll = scrollRect.Get();
    if (scroll == nullptr)
        return {};
    return scrollDirection == ScrollDirection::Up
               ? ScrollAxis(*scroll, true, normalizedStartPos, normalizedEndPos, duration)
               : ScrollAxis(*scroll, true, normalizedEndPos, normalizedStartPos, duration);
}

engine::Tween ScrollingMissionView::GetScrollHorizontally(float normalizedStartPos,
                                                          float normalizedEndPos, float duration) {
    engine::ScrollRect* scroll = scrollRect.Get();
    if (scroll == nullptr)
        return {};
    return scrollDirection == ScrollDirection::Left
               ? ScrollAxis(*scroll, false, normalizedStartPos, normalizedEndPos, duration)
               : ScrollAxis(*scroll, false, normalizedEndPos, normalizedStartPos, duration);
}

engine::Task<void> ScrollingMissionView::AwaitTween(engine::Tween tween) {
    // Taken before the validity check, so a cancelled flow stops here even when there is no tween
    // to wait for.
    const engine::CancellationToken token = FlowToken();
    if (!tween.IsValid())
        co_return;
    auto completion = tween.Completion(token);
    const bool completed = co_await completion;
    // A tween that ended unfinished without a cancellation is not an error: the flow simply goes
    // on.
    if (!completed && token.IsCancellationRequested())
        throw engine::OperationCanceled();
}

engine::Task<void> ScrollingMissionView::Wait(float seconds) {
    const engine::CancellationToken token = FlowToken();
    auto wait = engine::Delay(SecondsAsWholeMilliseconds(seconds), token,
                              engine::TimeSource::Scaled, engine::OnCancel::Throw);
    co_await wait;
}

float ScrollingMissionView::GetNormalizedPosition(int32_t challengeOrder,
                                                  int32_t challengeProgress) const {
    return NormalizedMissionProgress::GetNormalizedPosition(_missionModel.get(), challengeOrder,
                                                            challengeProgress);
}

// Must stay the inverse of GetNormalizedPosition: the flow turns steps into a position with one
// and back into steps with the other, and a mismatch would light up challenges too early or too
// late.
float ScrollingMissionView::ProgressBarValueToAccumulatedProgress(float progressBarValue) const {
    return NormalizedMissionProgress::ProgressBarValueToAccumulatedProgress(_missionModel.get(),
                                                                            progressBarValue);
}

void ScrollingMissionView::OnOpenInfoButtonClicked() {
    MissionTemplateView::OnOpenInfoButtonClicked();
    // Info animations run outside the flow's token, so a cancelled or replayed flow does not cut
    // them short.
    engine::Forget(TriggerAnimationAndAwait(_infoOpenAnimationState),
                   "ScrollingMissionView.OpenInfo");
}

void ScrollingMissionView::OnCloseInfoButtonClicked() {
    engine::Forget(TriggerAnimationAndAwait(_infoCloseAnimationState),
                   "ScrollingMissionView.CloseInfo");
}

engine::Task<void> ScrollingMissionView::TriggerAnimationAndAwait(std::string trigger) {
    if (_animator.Get() == nullptr)
        return engine::CompletedTask();
    return AnimatorExtensions::AwaitAnimationTrigger(_animator, std::move(trigger));
}

bool ScrollingMissionView::IsVertical() const {
    return scrollDirection == ScrollDirection::Up || scrollDirection == ScrollDirection::Down;
}

bool ScrollingMissionView::IsInputBlocked() const {
    const engine::Image* blocker = scrollInteractionBlocker.Get();
    // Without a blocker this is false even while a flow plays, since SetBlocking then has nothing
    // to switch.
    return blocker != nullptr && blocker->RaycastTarget();
}

void ScrollingMissionView::SetBlocking(bool blocking) {
    if (engine::Image* blocker = scrollInteractionBlocker.Get())
        blocker->SetRaycastTarget(blocking);
}
