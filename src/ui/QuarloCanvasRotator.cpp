/*
 * Sets the reference resolution of the canvas scaler on its own object from the game's
 * configuration. Both entry points lead to Rotate, which computes its result from the orientation
 * and not from the previous call, so running it twice does no harm.
 */
#include "ui/QuarloCanvasRotator.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "platform/config/QuarloConfig.h"
#include "platform/locator/QO.h"

void QuarloCanvasRotator::Created() {
    if (QO::Config() != nullptr)
        Rotate();
}

void QuarloCanvasRotator::OnQuarloConfigLoaded() {
    Rotate();
}

void QuarloCanvasRotator::Rotate() {
    const QuarloConfig* config = QO::Config();
    auto* scaler = GameObject().GetComponent<engine::CanvasScaler>();
    if (config == nullptr || scaler == nullptr)
        return;
    const QuarloScreenOrientation orientation = config->Game().ScreenOrientation();
    // An orientation other than these two leaves the scaler untouched, even when the override is
    // on.
    if (orientation != QuarloScreenOrientation::Horizontal &&
        orientation != QuarloScreenOrientation::Vertical)
        return;
    if (_overrideReferenceResolution) {
        const auto [x, y] = config->Game().ReferenceDimensions();
        scaler->SetReferenceResolution({static_cast<float>(x), static_cast<float>(y)});
        return;
    }
    const engine::Vector2 reference = scaler->ReferenceResolution();
    // Sorting the sides instead of swapping them makes the step repeatable: 1080 by 1920 becomes
    // 1920 by 1080 for Horizontal, and a second call leaves it so.
    const float larger = std::max(reference.x, reference.y);
    const float smaller = std::min(reference.x, reference.y);
    if (orientation == QuarloScreenOrientation::Horizontal)
        scaler->SetReferenceResolution({larger, smaller});
    else
        scaler->SetReferenceResolution({smaller, larger});
}
