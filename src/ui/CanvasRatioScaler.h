#pragma once

#include "engine/core/Ref.h"
#include "platform/config/QuarloConfigComponentAwaiter.h"

namespace engine {
class CanvasScaler;
}

// Once the configuration is loaded, makes the canvas scaler match the width
// on a screen narrower than the configured reference dimensions and the
// height on any other, so the reference area always fits. Nothing without
// the scaler, a main camera, the configuration or a set orientation.
class CanvasAspectRatioScaler : public QuarloConfigComponentAwaiter {
public:
    static constexpr float MATCH_WIDTH = 0.0f;
    static constexpr float MATCH_HEIGHT = 1.0f;

    engine::Ref<engine::CanvasScaler> canvasScaler;

protected:
    void Created() override;
    void OnQuarloConfigLoaded() override;
};
