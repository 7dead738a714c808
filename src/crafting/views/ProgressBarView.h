#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Tween.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

// The crafting feature's progress bar: a slider that fills to a new value,
// at once or with an OutSine fill whose time is the share of the bar it
// crosses (a whole bar in progressBarFillDuration), and a text that shows
// the value in percent ("25%") or as value and maximum ("3/12"). The
// village header, the enter button and the tier completed popup use it.
//
// A bar whose maximum is 0 or less (a tier without structures) is empty,
// reads "0%" and fills at once. A new fill stops the running one, whose
// callback then never runs. Main thread only.
class ProgressBarView : public engine::Component {
public:
    // Template fields.
    engine::Ref<engine::Slider> progressBar;
    float progressBarFillDuration = 1;
    engine::Ref<engine::Text> progressBarText;
    bool showTextInPercentage = true;

    // Sets the slider's maximum and refreshes the text.
    void SetMaxValue(float maxValue);
    // Fills the bar to newValue, from startValue when given (else from
    // where it is). Below the start, or without animate, the bar is set at
    // once and onProgressBarCompleted is not called. Otherwise the bar
    // fills over time, the text follows every step, and
    // onProgressBarCompleted (may be empty) runs when the fill completes.
    // The task ends when the bar is set or the fill has ended (completed
    // or stopped by the next fill).
    engine::Task<void> FillProgressBar(float newValue, bool animate,
                                       std::optional<float> startValue = std::nullopt,
                                       std::function<void()> onProgressBarCompleted = nullptr);
    // Writes the slider's value into the text, as described above.
    void UpdateProgressBarText();

    // The text for a value of a maximum: the percent truncated toward zero,
    // or both taken to the nearest integer (halves to even) as "v/m". A
    // maximum of 0 or less reads 0 percent.
    static std::string ProgressText(float value, float maxValue, bool inPercentage);

    // The running fill, or an inactive handle.
    const engine::Tween& FillBarTween() const { return fillBarTween; }

protected:
    void Created() override;
    void Destroyed() override;

private:
    engine::Task<void> Fill(float newValue, bool animate, std::optional<float> startValue,
                            std::function<void()> onProgressBarCompleted);

    engine::Tween fillBarTween;
};
