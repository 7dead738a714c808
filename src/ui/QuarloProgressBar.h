#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

// A slider that fills with a tween and writes its progress as a percentage
// ("75%") or as a count ("150/100"). At most one fill runs: a new fill stops
// the running one where it is, and the replaced fill's task completes
// without its callback. Without a text component nothing is written.
// Main thread only.
class QuarloProgressBar : public engine::Component {
public:
    // Sets the bar to newValue (the slider's own units). Downward or with
    // animate false: at once, no text, no callback. Upward: a tween over
    // (newValue - current) / maximum * progressBarFillDuration seconds that
    // writes the percentage on every step and calls OnProgressBarCompleted
    // when it completes. A slider of maximum 0 or less is set at once with a
    // Warn line.
    engine::Task<void> FillProgressBar(float newValue, bool animate = true,
                                       std::function<void()> OnProgressBarCompleted = {});
    // Fills in the caller's units: from startValue / maxBarValue to
    // newValue / maxBarValue over progressBarFillDuration * |new - start| /
    // maxBarValue seconds, writing the count "{n}/{max}" (counting on past
    // a full bar when newValue exceeds maxBarValue). A maxBarValue of 0 or
    // less sets the bar at once (full for a positive newValue, else empty),
    // writes no count and logs a Warn line.
    engine::Task<void> FillProgressBar(float maxBarValue, float newValue, float startValue,
                                       std::function<void()> OnProgressBarCompleted = {});
    // Writes any text into the progress text.
    void UpdateProgressBarFreeText(const std::string& freeText);

    virtual engine::Tween TweenProgressBarValue(float newValue, float duration);
    virtual float GetProgressBarMaxValue() const;
    virtual void SetProgressBarValue(float newValue);
    virtual float GetProgressBarValue() const;
    // "{shown rounded half to even}/{cappedFullValue}".
    virtual void UpdateProgressBarTextNoCapping(float newValue, float cappedFullValue);

    // The percentage text: value * 100 cut to an integer, then "%".
    static std::string PercentageText(float value);
    // The count text: value to the nearest integer (halves to even), "/",
    // and max in the shortest decimal form of a float.
    static std::string CountText(float value, float max);

    engine::Ref<engine::Text> percentageProgressBar;
    engine::Ease _ease = engine::Ease::OutSine;
    engine::Ref<engine::Slider> progressBar;
    float progressBarFillDuration = 1;

private:
    engine::Task<void> FillToValue(float newValue, bool animate,
                                   std::function<void()> OnProgressBarCompleted);
    engine::Task<void> FillToCount(float maxBarValue, float newValue, float startValue,
                                   std::function<void()> OnProgressBarCompleted);
    void StopFill();
    void WritePercentage();
    float ShownCount(float maxBarValue, float target) const;

    engine::Tween fillBarTween;
};
