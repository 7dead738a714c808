/*
 * Binds the generic value animation to an image's fill amount, looking the image up at each call
 * because it may be gone by then.
 */
#include "cardgame/animations/GenericImageFillValue.h"

#include "engine/core/Duration.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"

float GenericImageFillValue::GetValue() const {
    const engine::Image* image = _image.Get();
    return image != nullptr ? image->FillAmount() : 0.0f;
}

engine::Tween GenericImageFillValue::TweenValueTo(float end, float seconds) {
    engine::Image* image = _image.Get();
    // The invalid handle makes the base class's fill return at once.
    if (image == nullptr)
        return {};
    return engine::Tweens::FillAmount(*image, end, engine::Seconds(seconds));
}

void GenericImageFillValue::ResetValue() {
    if (engine::Image* image = _image.Get())
        image->SetFillAmount(0.0f);
}
