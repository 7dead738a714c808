/*
 * Chooses which side of the canvas drives its scaling by comparing the main camera's aspect with
 * the configured one. Created looks up the scaler that the configuration callback later needs.
 */
#include "ui/CanvasRatioScaler.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "platform/config/QuarloConfig.h"
#include "platform/locator/QO.h"

void CanvasAspectRatioScaler::Created() {
    canvasScaler =
        engine::Ref<engine::CanvasScaler>(GameObject().GetComponent<engine::CanvasScaler>());
}

void CanvasAspectRatioScaler::OnQuarloConfigLoaded() {
    const QuarloConfig* config = QO::Config();
    engine::Camera* camera = engine::Camera::Main();
    if (!canvasScaler || camera == nullptr || config == nullptr ||
        config->Game().ScreenOrientation() == QuarloScreenOrientation::Unset)
        return;
    const auto [width, height] = config->Game().ReferenceDimensions();
    // Stops a zero height from reaching the division.
    if (height <= 0)
        return;
    const float referenceAspect = static_cast<float>(width) / static_cast<float>(height);
    // A 1080 by 1920 reference gives 0.5625: a camera at 0.46 matches the width, one at 0.75 the
    // height.
    canvasScaler->SetMatchWidthOrHeight(camera->Aspect() < referenceAspect ? MATCH_WIDTH
                                                                           : MATCH_HEIGHT);
}
