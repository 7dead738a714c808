/*
 * Drives a bar shown as a slider's value, with 1 as the full bar. One tween goes to the configured
 * end value, the other runs to 1 and comes with a step that sets the slider back to 0. Without a
 * slider the value reads 0 and the tweens are empty.
 */
#include "cardgame/GenericSliderBarAnimation.h"

#include "engine/core/Duration.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiTweens.h"

float GenericSliderBarAnimation::GetValue() const {
    const engine::Slider* slider = _slider.Get();
    return slider != nullptr ? slider->Value() : 0.0f;
}

engine::Tween GenericSliderBarAnimation::UpdateValueAndReturnTween() {
    engine::Slider* slider = _slider.Get();
    if (slider == nullptr)
        return {};
    return engine::Tweens::SliderValue(*slider, _endFillValue,
                                       engine::Seconds(_partsOfValueFillAnimationDuration));
}

engine::Task<void> GenericSliderBarAnimation::ShowBarFillsCompletely() {
    engine::Slider* slider = _slider.Get();
    if (slider == nullptr)
        return FillCompletely({}, {});
    engine::Ref<engine::Slider> target = _slider;
    return FillCompletely(
        engine::Tweens::SliderValue(*slider, 1.0f, engine::Seconds(_fullValueAnimationDuration)),
        [target] {
            // Captures the reference and not the raw pointer, since the slider may be destroyed
            // before this runs.
            if (engine::Slider* live = target.Get())
                live->SetValue(0.0f);
        });
}
