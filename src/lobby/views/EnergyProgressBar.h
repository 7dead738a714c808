#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

// An energy bar with a count text: a fill tweens (OutSine) the slider from
// startValue / fullValue to endValue / fullValue over
// progressBarFillDuration * (endValue - startValue) / fullValue seconds and
// writes "{count, cut to an integer}/{fullValue}" on every step. A fill does
// not stop an earlier one. A fullValue of 0 or less empties the bar at once
// (Warn line). Main thread only.
class EnergyProgressBar : public engine::Component {
public:
    engine::Task<void> FillProgressBar(float fullValue, float endValue, float startValue,
                                       std::function<void()> OnProgressBarCompleted = {});

    engine::Ref<engine::Slider> progressBar;
    float progressBarFillDuration = 5;
    engine::Ref<engine::Text> progressionText;

private:
    engine::Task<void> Fill(float fullValue, float endValue, float startValue,
                            std::function<void()> OnProgressBarCompleted);
};
