/*
 * Drives a bar shown as an image's fill amount, from 0 to 1. One tween goes to the configured end
 * value, the other fills the bar fully and comes with a step that empties it. Without an image the
 * value reads 0 and the tweens are empty.
 */
#include "cardgame/GenericImageFillValue.h"

#include "engine/core/Duration.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"

float GenericImageFillValue::GetValue() const {
    const engine::Image* image = _image.Get();
    return image != nullptr ? image->FillAmount() : 0.0f;
}

engine::Tween GenericImageFillValue::UpdateValueAndReturnTween() {
    engine::Image* image = _image.Get();
    if (image == nullptr)
        return {};
    return engine::Tweens::FillAmount(*image, _endFillValue,
                                      engine::Seconds(_partsOfValueFillAnimationDuration));
}

engine::Task<void> GenericImageFillValue::ShowBarFillsCompletely() {
    engine::Image* image = _image.Get();
    if (image == nullptr)
        return FillCompletely({}, {});
    engine::Ref<engine::Image> target = _image;
    return FillCompletely(
        engine::Tweens::FillAmount(*image, 1.0f, engine::Seconds(_fullValueAnimationDuration)),
        [target] {
            // The image is looked up again through the reference, because it may be gone by the
            // time this runs.
            if (engine::Image* live = target.Get())
                live->SetFillAmount(0.0f);
        });
}
