/*
 * Shows the bar through an engine slider by passing the cap and value straight to it; without a
 * slider, reads give 0 and writes do nothing.
 */
#include "platform/widgets/SliderUltimateProgressBar.h"

#include "engine/ui/Slider.h"
#include "engine/ui/UiTweens.h"

float SliderUltimateProgressBar::BarCap() const {
    return _slider ? _slider->MaxValue() : 0.0f;
}

void SliderUltimateProgressBar::SetBarCap(float cap) {
    if (_slider)
        _slider->SetMaxValue(cap);
}

float SliderUltimateProgressBar::BarValue() const {
    return _slider ? _slider->Value() : 0.0f;
}

void SliderUltimateProgressBar::SetBarValue(float value) {
    if (_slider)
        _slider->SetValue(value);
}

// Duration is in seconds. With no slider an empty tween is returned.
engine::Tween SliderUltimateProgressBar::TweenProgressBarValue(float targetValue, float duration) {
    if (!_slider)
        return {};
    return engine::Tweens::SliderValue(*_slider, targetValue, engine::Seconds(duration));
}
