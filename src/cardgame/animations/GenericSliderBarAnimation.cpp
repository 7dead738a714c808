/*
 * Binds the generic value animation to a slider's value; without the slider, reading gives 0 and
 * the tween handle is invalid.
 */
#include "cardgame/animations/GenericSliderBarAnimation.h"

#include "engine/core/Duration.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiTweens.h"

float GenericSliderBarAnimation::GetValue() const {
    const engine::Slider* slider = _slider.Get();
    return slider != nullptr ? slider->Value() : 0.0f;
}

engine::Tween GenericSliderBarAnimation::TweenValueTo(float end, float seconds) {
    engine::Slider* slider = _slider.Get();
    if (slider == nullptr)
        return {};
    return engine::Tweens::SliderValue(*slider, end, engine::Seconds(seconds));
}

// Runs after each complete fill, outside the tween, so the texts get no update for this 0.
void GenericSliderBarAnimation::ResetValue() {
    if (engine::Slider* slider = _slider.Get())
        slider->SetValue(0.0f);
}
