#pragma once

#include "engine/core/Ref.h"
#include "platform/widgets/AbstractUltimateProgressBar.h"

namespace engine {
class Slider;
}

// An ultimate bar shown by a slider: the cap is its maximum, the value its
// value.
class SliderUltimateProgressBar : public AbstractUltimateProgressBar {
public:
    engine::Ref<engine::Slider> _slider;

    float BarCap() const override;
    void SetBarCap(float cap) override;
    float BarValue() const override;
    void SetBarValue(float value) override;

protected:
    engine::Tween TweenProgressBarValue(float targetValue, float duration) override;
};
