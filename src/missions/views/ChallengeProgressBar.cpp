/*
 * Drives a slider and a progress text, either at once through SetProgressBar or as an animated
 * fill. Both put the slider at a ratio from 0 to 1, and the fill turns that ratio back into whole
 * steps for the text. During a fill each tween update goes through OnFillStep, which compares the
 * shown step with lastShownProgress to decide when to call onIncrement. That field is shared by
 * the fills of one bar, so they should run one after another.
 */
#include "missions/views/ChallengeProgressBar.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>

#include "engine/core/Duration.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

namespace {

// A float in its shortest round-trip text: 3 gives "3", 2.5 gives "2.5".
std::string FloatText(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(value));
    return buffer;
}

// A ratio fit for the slider: 0 for a target of 0 or less (nothing to
// divide by) and for a result that is no number.
float Ratio(float value, float full) {
    // Written as a negated comparison so that a NaN target is caught too. Otherwise the result is
    // clamped: 3 of 5 gives 0.6 and 7 of 5 gives 1.
    if (!(full > 0.0f))
        return 0.0f;
    const float ratio = value / full;
    // The finite check must come before the clamp, since std::clamp does not turn a NaN into a
    // number.
    return std::isfinite(ratio) ? std::clamp(ratio, 0.0f, 1.0f) : 0.0f;
}

}  // namespace

void ChallengeProgressBar::SetProgressBar(float currentValue, float endValue) {
    if (engine::Slider* slider = progressBar.Get()) {
        // The range is set before the value, so that the ratio below is measured against 0 to 1.
        slider->SetMinValue(0.0f);
        slider->SetMaxValue(1.0f);
    }
    SetSlider(Ratio(currentValue, endValue));
    if (engine::Text* text = progressionText.Get())
        text->SetText(FloatText(currentValue) + " / " + FloatText(endValue));
}

void ChallengeProgressBar::UpdatePercentageProgressBarText(float newValue, float fullValue) {
    // Truncates, so a step shows only once it is fully reached: 0.5 of 5 is 2.5 and reads "2/5".
    if (engine::Text* text = progressionText.Get())
        text->SetText(std::to_string(static_cast<int64_t>(std::trunc(newValue * fullValue))) + "/" +
                      FloatText(fullValue));
}

float ChallengeProgressBar::CalculateDurationTime(float fullValue, float endValue,
                                                  float startValue) const {
    if (!(fullValue > 0.0f))
        return 0.0f;
    // progressBarFillDuration is the time for a whole bar, and a part takes its share: 2 to 7 of
    // 10 takes half of it. A fill that goes down gives a negative number, so the caller takes the
    // absolute value.
    return (endValue - startValue) / fullValue * progressBarFillDuration;
}

float ChallengeProgressBar::SetSlider(float value) {
    engine::Slider* slider = progressBar.Get();
    if (slider == nullptr)
        return 0.0f;
    slider->SetValue(value);
    // Returns what the slider actually holds, which is what the text and step count are based on.
    return slider->Value();
}

void ChallengeProgressBar::OnFillStep(float fullValue, const std::function<void()>& onIncrement) {
    const engine::Slider* slider = progressBar.Get();
    const float value = slider != nullptr ? slider->Value() : 0.0f;
    UpdatePercentageProgressBarText(value, fullValue);
    const auto shown = static_cast<int32_t>(std::trunc(value * fullValue));
    // Calls back once per update that reaches a higher step, so a jump from 2 to 4 in one update
    // counts once, and a fill going down does not call at all.
    if (shown > lastShownProgress) {
        lastShownProgress = shown;
        if (onIncrement)
            onIncrement();
    }
}

engine::Task<void> ChallengeProgressBar::FillProgressBar(
    float fullValue, float endValue, float startValue, std::function<void()> onProgressBarCompleted,
    std::function<void()> onIncrement) {
    return Run(&ChallengeProgressBar::FillProgressBarBody, this, fullValue, endValue, startValue,
               std::move(onProgressBarCompleted), std::move(onIncrement));
}

engine::Task<void> ChallengeProgressBar::FillProgressBarBody(
    float fullValue, float endValue, float startValue, std::function<void()> onProgressBarCompleted,
    std::function<void()> onIncrement) {
    const float start = SetSlider(Ratio(startValue, fullValue));
    // The starting step counts as already shown: a fill from 2 of 5 first calls onIncrement when
    // it reaches 3.
    lastShownProgress = static_cast<int32_t>(std::trunc(start * fullValue));
    const float duration = CalculateDurationTime(fullValue, endValue, startValue);
    engine::Slider* slider = progressBar.Get();
    // Nothing to animate: equal start and end, no usable target, no slider or a length that is not
    // finite. The end state is set at once and the completion callback still runs, so a caller
    // waiting for it is not left hanging; onIncrement is not called.
    if (duration == 0.0f || slider == nullptr || !std::isfinite(duration)) {
        const float end = SetSlider(Ratio(endValue, fullValue));
        UpdatePercentageProgressBarText(end, fullValue);
        if (onProgressBarCompleted)
            onProgressBarCompleted();
        co_return;
    }
    engine::Tween fill = engine::Tweens::SliderValue(*slider, Ratio(endValue, fullValue),
                                                     engine::Seconds(std::fabs(duration)));
    fill.SetEase(_fillEase);
    // The tween calls this on its own updates, so the bar is held as a Ref and checked each time.
    fill.OnUpdate([self = engine::Ref<ChallengeProgressBar>(this), fullValue, onIncrement] {
        if (ChallengeProgressBar* bar = self.Get())
            bar->OnFillStep(fullValue, onIncrement);
    });
    auto completion = fill.Completion();
    const bool completed = co_await completion;
    // A tween that was cut short does not report completion, so the callback is left out then.
    if (completed && onProgressBarCompleted)
        onProgressBarCompleted();
}
