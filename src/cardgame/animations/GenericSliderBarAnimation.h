#pragma once

#include <utility>

#include "cardgame/animations/GenericValueAnimation.h"
#include "engine/core/Ref.h"

namespace engine {
class Slider;
}

// The value animation on a slider's value.
class GenericSliderBarAnimation : public GenericValueAnimation {
public:
    explicit GenericSliderBarAnimation(engine::Ref<engine::Slider> slider)
        : _slider(std::move(slider)) {}

    // The slider's value; 0 without the slider.
    float GetValue() const override;

protected:
    engine::Tween TweenValueTo(float end, float seconds) override;
    void ResetValue() override;

private:
    engine::Ref<engine::Slider> _slider;
};
