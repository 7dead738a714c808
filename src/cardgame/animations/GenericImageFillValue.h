#pragma once

#include <utility>

#include "cardgame/animations/GenericValueAnimation.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

// The value animation on an image's fill amount.
class GenericImageFillValue : public GenericValueAnimation {
public:
    explicit GenericImageFillValue(engine::Ref<engine::Image> image) : _image(std::move(image)) {}

    // The fill amount; 0 without the image.
    float GetValue() const override;

protected:
    engine::Tween TweenValueTo(float end, float seconds) override;
    void ResetValue() override;

private:
    engine::Ref<engine::Image> _image;
};
