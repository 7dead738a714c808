#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Ease.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

// The progress bar of one challenge: a slider over 0..1 and an optional
// "progress / target" text. FillProgressBar animates the slider from one
// progress value to another on the frame loop, so that progress made during
// a match is seen filling when the player is back in the lobby; the other
// operations set it at once. Values are challenge units (a target of 5 and a
// progress of 3 show 3 / 5). A target of 0 or less shows an empty bar.
class ChallengeProgressBar : public engine::Component {
public:
    // Template fields. progressionText may be unset (no text).
    engine::Ref<engine::Slider> progressBar;
    engine::Ref<engine::Text> progressionText;
    // Seconds of a fill over the whole range.
    float progressBarFillDuration = 5.0f;
    engine::Ease _fillEase = engine::Ease::InSine;

    // The last whole progress value shown during a fill.
    int32_t lastShownProgress = 0;

    // Sets the slider to currentValue / endValue (clamped to 0..1; 0 when
    // endValue is 0) and the text to "current / end".
    virtual void SetProgressBar(float currentValue, float endValue);
    // Shows the whole part of newValue * fullValue, "/" and fullValue.
    virtual void UpdatePercentageProgressBarText(float newValue, float fullValue);

    // Fills from startValue to endValue of fullValue over the part of
    // progressBarFillDuration they span. onIncrement runs on each tween step
    // that raised the whole value shown; onProgressBarCompleted at the end.
    // The task ends with the fill (at once when there is nothing to fill);
    // a fill killed by the bar's destruction ends without the completion.
    engine::Task<void> FillProgressBar(float fullValue, float endValue, float startValue,
                                       std::function<void()> onProgressBarCompleted,
                                       std::function<void()> onIncrement);

    // (endValue - startValue) / fullValue * progressBarFillDuration; 0 for a
    // fullValue of 0 or less.
    float CalculateDurationTime(float fullValue, float endValue, float startValue) const;

private:
    // The slider's value after SetValue (clamped by the slider), or 0.
    float SetSlider(float value);
    engine::Task<void> FillProgressBarBody(float fullValue, float endValue, float startValue,
                                           std::function<void()> onProgressBarCompleted,
                                           std::function<void()> onIncrement);
    void OnFillStep(float fullValue, const std::function<void()>& onIncrement);
};
