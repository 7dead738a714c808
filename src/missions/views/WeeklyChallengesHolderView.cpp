/*
 * Lays challenge markers along a slider and moves the slider to the mission's progress. Every
 * update first cancels the running animation, then either builds markers for a new mission and
 * sets the slider at once, or tweens the existing slider while marker refreshes wait out their own
 * delays. The tween and the delays share one cancellation source, which has to be created before
 * they start because each takes its token from it. Markers are held as Refs and looked up again
 * after each wait, since they can be destroyed in between.
 */
#include "missions/views/WeeklyChallengesHolderView.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/assets/Template.h"
#include "engine/core/Destroy.h"
#include "engine/core/Duration.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"
#include "engine/tasks/WhenAll.h"
#include "engine/tasks/WithCancellation.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiTweens.h"
#include "missions/model/QuarloMissionModel.h"
#include "missions/views/LastWeeklyChallengeView.h"
#include "missions/views/WeeklyChallengeView.h"
#include "platform/logging/QuarloLogger.h"

namespace {

// clamp(value / full, 0, 1); 0 when full is 0 or less, or the ratio is no
// number.
float Ratio(float value, float full) {
    // Written as a negated comparison so that a NaN total also ends here.
    if (!(full > 0.0f))
        return 0.0f;
    const float ratio = value / full;
    return std::isfinite(ratio) ? std::clamp(ratio, 0.0f, 1.0f) : 0.0f;
}

// Relative tolerance with a tiny floor near zero: 0.5 and 0.5000001 count as equal, while 0 and
// 0.001 do not.
bool NearlyEqual(float a, float b) {
    const float diff = std::fabs(a - b);
    return diff <= std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)),
                            8.0f * std::numeric_limits<float>::denorm_min());
}

}  // namespace

// Update tasks are started without an owner waiting for them, so the cancel here is what ends
// their delays and tween.
void WeeklyChallengesHolderView::Destroyed() {
    CancelAnimation();
}

void WeeklyChallengesHolderView::CancelAnimation() {
    if (_animationCancellationSource) {
        _animationCancellationSource->Cancel();
        // Dropping the source makes a second cancel do nothing; the next animation creates its
        // own.
        _animationCancellationSource.reset();
    }
}

void WeeklyChallengesHolderView::UpdateView(std::shared_ptr<QuarloMissionModel> model) {
    engine::Forget(Run(&WeeklyChallengesHolderView::UpdateViewBody, this, std::move(model)),
                   "WeeklyChallengesHolderView.UpdateView");
}

engine::Task<void> WeeklyChallengesHolderView::UpdateViewBody(
    std::shared_ptr<QuarloMissionModel> model) {
    if (!model)
        co_return;
    // Comes before the build so that an older tween does not keep driving the slider while markers
    // are replaced.
    CancelAnimation();
    auto create = TryCreateChallenges(model);
    const bool created = co_await create;
    // A build has already put the slider at its final value, so there is nothing left to animate.
    // The build can span several frames, hence the check that the component is still wanted.
    if (created || IsDestroyRequested())
        co_return;
    // A fresh source for each animation; a cancelled one would end the new waits at once.
    _animationCancellationSource = std::make_unique<engine::CancellationTokenSource>();
    auto update = TryUpdateChallenges(model);
    co_await update;
}

engine::Task<bool> WeeklyChallengesHolderView::TryCreateChallenges(
    std::shared_ptr<QuarloMissionModel> model) {
    // An empty marker list counts as not built, even when the mission id matches.
    if (!_weeklyChallengeViews.empty() && _lastShownMissionId == model->MissionId())
        co_return false;
    // Recorded before the first wait below. By then one marker is in the list too, so another
    // update for the same mission during the build does not start a second one.
    _lastShownMissionId = model->MissionId();
    DestroyChallenges();
    const float total = static_cast<float>(model->GetTotalMissionProgressSteps());
    if (!(total > 0.0f))
        QuarloLogger::ErrorFormat("Weekly mission {0} has no steps: its dash stays empty",
                                  model->MissionId());
    const int32_t count = model->GetNumChallenges();
    float runningSum = 0.0f;
    // Stops one short of the count because the last challenge has its own view, updated after the
    // loop.
    for (int32_t index = 0; index + 1 < count; ++index) {
        // Counted before the marker is made, so that a marker that fails
        // leaves the later ones at their own targets.
        if (const auto challenge = model->GetChallengeByIndex(index))
            runningSum += static_cast<float>(challenge->ChallengeStepsCount());
        engine::GameObject* made =
            _weeklyChallengeViewPrefab
                ? _weeklyChallengeViewPrefab->Instantiate(_challengesParent.Get())
                : nullptr;
        WeeklyChallengeView* view =
            made != nullptr ? made->GetComponent<WeeklyChallengeView>() : nullptr;
        // An instance without the component is destroyed again, so no stray object stays under the
        // parent.
        if (view == nullptr) {
            QuarloLogger::Error("Weekly challenge marker template has no WeeklyChallengeView");
            if (made != nullptr)
                engine::Destroy(made);
            continue;
        }
        // Equal minimum and maximum anchors pin the marker to a fraction of its parent's width.
        // With a total of 60, challenges of 10, 20 and 30 steps put the markers at 10/60 = 0.17
        // and 30/60 = 0.5.
        if (engine::RectTransform* rect = made->RectTransformOrNull()) {
            const engine::Vector2 anchor{Ratio(runningSum, total), _challengesYPos};
            rect->SetAnchorMin(anchor);
            rect->SetAnchorMax(anchor);
            rect->SetAnchoredPosition({0.0f, 0.0f});
        }
        engine::Ref<WeeklyChallengeView> marker(view);
        _weeklyChallengeViews.push_back(marker);
        // Spreads the build over one marker per frame. The marker may be gone after the wait, so
        // it is looked up through its Ref rather than through view.
        co_await engine::NextFrame();
        if (WeeklyChallengeView* shown = marker.Get())
            shown->UpdateView(model, index);
    }
    if (LastWeeklyChallengeView* last = _lastWeeklyChallengeViewPrefab.Get())
        last->UpdateView(model, count - 1);
    // The maximum has to be set before the value, because the value is scaled by it.
    if (engine::Slider* slider = _slider.Get())
        slider->SetMaxValue(1.0f);
    UpdateSliderValue(*model);
    co_return true;
}

float WeeklyChallengesHolderView::GetSliderValueForCurrentProgress(
    const QuarloMissionModel& model) const {
    return GetSliderValue(static_cast<float>(model.GetAccumulatedChallengeProgress()),
                          static_cast<float>(model.GetTotalMissionProgressSteps()));
}

// With a maximum of 1, 15 of 60 steps gives 0.25. Progress beyond the total stays at the maximum,
// and a missing slider is treated as having a maximum of 1.
float WeeklyChallengesHolderView::GetSliderValue(float current, float threshold) const {
    const engine::Slider* slider = _slider.Get();
    const float maximum = slider != nullptr ? slider->MaxValue() : 1.0f;
    return Ratio(current, threshold) * maximum;
}

// The inverse of GetSliderValue within the slider's range: 0.25 on a maximum of 1 with 60 steps
// gives 15 steps.
float WeeklyChallengesHolderView::ProgressBarValueToChallengeProgress(
    float value, const QuarloMissionModel& model) const {
    const engine::Slider* slider = _slider.Get();
    const float maximum = slider != nullptr ? slider->MaxValue() : 1.0f;
    return Ratio(value, maximum) * static_cast<float>(model.GetTotalMissionProgressSteps());
}

void WeeklyChallengesHolderView::UpdateSliderValue(const QuarloMissionModel& model) {
    if (engine::Slider* slider = _slider.Get())
        slider->SetValue(GetSliderValueForCurrentProgress(model));
}

engine::Task<void> WeeklyChallengesHolderView::TryUpdateChallenges(
    std::shared_ptr<QuarloMissionModel> model) {
    engine::Slider* slider = _slider.Get();
    const float current = slider != nullptr ? slider->Value() : 0.0f;
    const float target = GetSliderValueForCurrentProgress(*model);
    if (NearlyEqual(current, target)) {
        QuarloLogger::Debug(
            "Not updating weekly challenges progress bar as it is already at the target value.");
        co_return;
    }
    // Both ends are turned into steps so that they can be compared with each marker's
    // TotalProgressNeededToAward.
    const float currentProgress = ProgressBarValueToChallengeProgress(current, *model);
    const float targetProgress = ProgressBarValueToChallengeProgress(target, *model);
    // Progress that went down is shown at once; only a rise is animated.
    if (currentProgress >= targetProgress) {
        if (slider != nullptr)
            slider->SetValue(target);
    } else {
        auto transitions =
            SetAndShowProgressBarTransitions(model, currentProgress, targetProgress, target);
        co_await transitions;
    }
    if (LastWeeklyChallengeView* last = _lastWeeklyChallengeViewPrefab.Get())
        last->UpdateView(model);
}

engine::Task<void> WeeklyChallengesHolderView::SetAndShowProgressBarTransitions(
    std::shared_ptr<QuarloMissionModel> model, float currentProgress, float targetProgress,
    float targetValue) {
    const float total = static_cast<float>(model->GetTotalMissionProgressSteps());
    std::vector<engine::Task<void>> steps;
    for (const engine::Ref<WeeklyChallengeView>& marker : _weeklyChallengeViews) {
        // Skips destroyed markers, and a total of 0 that would otherwise be divided by below.
        const WeeklyChallengeView* view = marker.Get();
        if (view == nullptr || !(total > 0.0f))
            continue;
        const auto needed = static_cast<float>(view->TotalProgressNeededToAward);
        // A marker exactly at the current progress was reached earlier and is left out, while one
        // exactly at the target is included. The delay is the distance in steps as a share of the
        // whole mission: with 60 steps and a duration of 1 s, going from 10 to a marker at 30
        // waits 20/60 = 0.33 s. It cannot exceed _progressAnimationDuration.
        if (currentProgress < needed && needed <= targetProgress)
            steps.push_back(UpdateChallengeViewInDelay(
                marker, model, (needed - currentProgress) * _progressAnimationDuration / total));
    }
    steps.push_back(AnimateProgressBar(targetValue));
    // The token is taken before waiting, because CancelAnimation drops the source while this task
    // may still be suspended.
    const engine::CancellationToken token = _animationCancellationSource
                                                ? _animationCancellationSource->Token()
                                                : engine::CancellationToken{};
    auto all = engine::WithCancellation(engine::WhenAll(steps), token);
    co_await all;
}

engine::Task<void> WeeklyChallengesHolderView::AnimateProgressBar(float targetValue) {
    engine::Slider* slider = _slider.Get();
    if (slider == nullptr)
        co_return;
    // The fill takes the same time however far it has to move.
    engine::Tween fill = engine::Tweens::SliderValue(*slider, targetValue,
                                                     engine::Seconds(_progressAnimationDuration));
    fill.SetEase(_progressEase);
    const engine::CancellationToken token = _animationCancellationSource
                                                ? _animationCancellationSource->Token()
                                                : engine::CancellationToken{};
    auto completion = fill.Completion(token);
    co_await completion;
}

engine::Task<void> WeeklyChallengesHolderView::UpdateChallengeViewInDelay(
    engine::Ref<WeeklyChallengeView> view, std::shared_ptr<QuarloMissionModel> model,
    float delaySeconds) {
    const engine::CancellationToken token = _animationCancellationSource
                                                ? _animationCancellationSource->Token()
                                                : engine::CancellationToken{};
    // The cast drops fractions of a millisecond, so 0.3335 s waits 333 ms.
    auto wait =
        engine::Delay(engine::Milliseconds(static_cast<int64_t>(delaySeconds * 1000.0f)), token);
    const bool waited = co_await wait;
    // A cancelled delay leaves the marker alone, so a replaced animation does not refresh it from
    // its older model.
    if (!waited)
        co_return;
    if (WeeklyChallengeView* marker = view.Get())
        marker->UpdateView(model);
}

// Destroys the whole game object of each marker still alive, not just its component. The list is
// emptied afterwards because TryCreateChallenges takes a non-empty list as already built.
void WeeklyChallengesHolderView::DestroyChallenges() {
    for (const engine::Ref<WeeklyChallengeView>& marker : _weeklyChallengeViews)
        if (WeeklyChallengeView* view = marker.Get())
            engine::Destroy(&view->GameObject());
    _weeklyChallengeViews.clear();
}

// Hands the task to the caller to wait on, unlike UpdateView, which lets its task run on its own.
engine::Task<void> WeeklyChallengesHolderView::PlayFTUEAnimation() {
    return Run(&WeeklyChallengesHolderView::PlayFTUEAnimationBody, this);
}

engine::Task<void> WeeklyChallengesHolderView::PlayFTUEAnimationBody() {
    // Without a last challenge view the task completes at once.
    if (LastWeeklyChallengeView* last = _lastWeeklyChallengeViewPrefab.Get()) {
        auto play = last->PlayFTUEAnimation();
        co_await play;
    }
}

std::optional<engine::Vector3> WeeklyChallengesHolderView::GetCometEndPosition() const {
    // Read at the time of the call, so a caller that keeps the result does not follow later
    // movement.
    if (const engine::Transform* end = _cometEndPosition.Get())
        return end->Position();
    return std::nullopt;
}
