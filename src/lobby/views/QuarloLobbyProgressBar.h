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

// The lobby's slider bar with a count text: a fill tweens the slider towards
// a target and writes the text on every step. A new fill kills the running
// one without completing it (no callback). Without a text nothing is
// written; without a slider a fill does nothing. Main thread only.
class QuarloLobbyProgressBar : public engine::Component {
public:
    // From startValue / maxBarValue to newValue / maxBarValue over
    // progressBarFillDuration * |newValue - startValue| / maxBarValue
    // seconds, writing "{count}/{max}" (the count goes on past a full bar);
    // the text is written once more when the tween ends, also when killed.
    // A maxBarValue of 0 or less empties the bar at once (Warn line).
    engine::Task<void> FillProgressBar(float maxBarValue, float newValue, float startValue,
                                       std::function<void()> onProgressBarCompleted = {});
    // To a slider value, writing "{percent}%". Downward or with animate false
    // at once, without text or callback. Upward over (newValue - current) /
    // slider maximum / progressBarFillDuration seconds; a slider maximum or
    // fill duration of 0 or less sets it at once (Warn line).
    engine::Task<void> FillProgressBar(float newValue, bool animate,
                                       std::function<void()> onProgressBarCompleted = {});
    void UpdateProgressBarFreeText(const std::string& freeText);
    // "{newValue rounded half to even}/{cappedVullValue}".
    virtual void UpdateProgressBarTextNoCapping(float newValue, float cappedVullValue);

    engine::Ref<engine::Text> percentageProgressBar;
    engine::Ease _ease = engine::Ease::OutSine;
    engine::Ref<engine::Slider> progressBar;
    float progressBarFillDuration = 1;

private:
    engine::Task<void> FillToCount(float maxBarValue, float newValue, float startValue,
                                   std::function<void()> onProgressBarCompleted);
    engine::Task<void> FillToValue(float newValue, bool animate,
                                   std::function<void()> onProgressBarCompleted);
    void KillFill();
    void WriteCount(float maxBarValue, float end);
    void WritePercent();

    engine::Tween fillBarTween;
};
