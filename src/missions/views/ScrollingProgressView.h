#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine
class QuarloMissionModel;

// The progress bar of a whole mission on the normalized scale, with an
// optional counter of the accumulated steps.
class ScrollingProgressView : public engine::Component {
public:
    engine::Ref<engine::Text> accumulatedProgress;
    engine::Ref<engine::Slider> progressSlider;

    // The bar at the position the player last saw (0 when never seen); the
    // counter is left as it is.
    void Initialize(std::shared_ptr<QuarloMissionModel> missionModel);
    // The bar at sliderValue; the counter (when set) shows the whole steps.
    void UpdateAccumulatedProgress(float sliderValue, float accumulatedProgressValue);
};
