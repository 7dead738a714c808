/*
 * Turns the canvas scaler's reference resolution to the screen's orientation, once.
 */
#include "ui/IntroViewLayoutAdjuster.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/CanvasScaler.h"

void IntroViewLayoutAdjuster::Created() {
    auto* scaler = GameObject().GetComponent<engine::CanvasScaler>();
    if (scaler == nullptr)
        return;
    const engine::Vector2 reference = scaler->ReferenceResolution();
    const float larger = std::max(reference.x, reference.y);
    const float smaller = std::min(reference.x, reference.y);
    // A square screen takes the portrait branch. With a reference of 1080 x 1920, a 2400 x 1080
    // screen gets 1920 x 1080 matched on width (0).
    if (engine::Screen::Height() < engine::Screen::Width()) {
        scaler->SetMatchWidthOrHeight(0);
        scaler->SetReferenceResolution({larger, smaller});
    } else {
        scaler->SetMatchWidthOrHeight(1);
        scaler->SetReferenceResolution({smaller, larger});
    }
}
