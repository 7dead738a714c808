/*
 * Clips the rectangle's world corners against the screen and stores the visible area divided by
 * the full one, which IsVisible compares with the threshold. Created must run before the first
 * measurement, since it finds the rectangle and sets the divisor.
 */
#include "platform/widgets/VisibleOnScreen.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"
#include "platform/common/RectTransformExtensions.h"

using Corner = RectTransformExtensions::RectCorner;

bool VisibleOnScreen::IsVisible() const {
    // Update skips an inactive object, so its stored fraction may be old; the active test keeps it
    // from counting.
    return GameObject().ActiveInHierarchy() && visibilityOnScreen >= visibilityThreshold;
}

void VisibleOnScreen::Created() {
    rectTransform = GameObject().RectTransformOrNull();
    if (!rectTransform)
        return;
    const engine::Vector2 c0 =
        RectTransformExtensions::GetWorldCorner(*rectTransform, Corner::BottomLeft);
    const engine::Vector2 c2 =
        RectTransformExtensions::GetWorldCorner(*rectTransform, Corner::TopRight);
    rectArea = (c2.x - c0.x) * (c2.y - c0.y);
}

void VisibleOnScreen::Update() {
    if (GameObject().ActiveInHierarchy())
        Measure();
}

void VisibleOnScreen::Measure() {
    // No area, nothing to see (and no division by zero).
    if (!rectTransform || !(rectArea > 0)) {
        visibilityOnScreen = 0;
        return;
    }
    const engine::Vector2 c0 =
        RectTransformExtensions::GetWorldCorner(*rectTransform, Corner::BottomLeft);
    const engine::Vector2 c2 =
        RectTransformExtensions::GetWorldCorner(*rectTransform, Corner::TopRight);
    const float width = static_cast<float>(engine::Screen::Width());
    const float height = static_cast<float>(engine::Screen::Height());
    // Each overlap is held at 0 or more, as two negative ones would multiply into a positive area.
    // A width from -50 to 150 on a wider screen leaves 150 of 200, so 0.75 when the height fits.
    const float visibleWidth = std::max(0.0f, std::min(c2.x, width) - std::max(c0.x, 0.0f));
    const float visibleHeight = std::max(0.0f, std::min(c2.y, height) - std::max(c0.y, 0.0f));
    visibilityOnScreen = visibleWidth * visibleHeight / rectArea;
}
