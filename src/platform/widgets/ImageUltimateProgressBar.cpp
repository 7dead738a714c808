/*
 * Converts between bar values and an image's fill amount through _cap; without an image, reads
 * give 0 and writes do nothing.
 */
#include "platform/widgets/ImageUltimateProgressBar.h"

#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "platform/logging/QuarloLogger.h"

void ImageUltimateProgressBar::SetBarCap(float cap) {
    // Written as a negation so that NaN is refused too, which keeps the later divisions by _cap
    // valid.
    if (!(cap > 0)) {
        QuarloLogger::ErrorFormat("Cannot set image progress bar's fill to {0}. Ignoring.", cap);
        return;
    }
    // The fill stays put: half full reads 5 after the cap becomes 10.
    _cap = cap;
}

float ImageUltimateProgressBar::BarValue() const {
    return _image ? _image->FillAmount() * _cap : 0.0f;
}

void ImageUltimateProgressBar::SetBarValue(float value) {
    if (_image)
        _image->SetFillAmount(value / _cap);
}

engine::Tween ImageUltimateProgressBar::TweenProgressBarValue(float targetValue, float duration) {
    if (!_image)
        return {};
    return engine::Tweens::FillAmount(*_image, targetValue / _cap, engine::Seconds(duration));
}
