#pragma once

#include "engine/core/Ref.h"
#include "platform/widgets/AbstractUltimateProgressBar.h"

namespace engine {
class Image;
}

// An ultimate bar shown by a filled image: the value is the fill fraction
// times _cap. A cap of 0 or less is refused with an Error line.
class ImageUltimateProgressBar : public AbstractUltimateProgressBar {
public:
    engine::Ref<engine::Image> _image;

    float BarCap() const override { return _cap; }
    void SetBarCap(float cap) override;
    float BarValue() const override;
    void SetBarValue(float value) override;

protected:
    engine::Tween TweenProgressBarValue(float targetValue, float duration) override;

private:
    float _cap = 1;
};
