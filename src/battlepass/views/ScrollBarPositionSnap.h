#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/tasks/Task.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Tween.h"

namespace engine {
class RectTransform;
class ScrollRect;
}  // namespace engine

// Scrolls the stage list to a row by its index, the first row's height
// giving the step: at once (the scroll view's normalised position) or by a
// tween of the content, with the player's vertical scrolling off meanwhile.
// An offset is added unless ignored, and ignoring it clears it for good. The
// tween and the wait before it belong to the positioner. Main thread only.
class ScrollBarPositionSnap : public engine::Component {
public:
    // Template fields.
    engine::Ref<engine::RectTransform> _selfRectTransform;
    float delayBeforeAnimation = 0.3f;  // seconds
    engine::Ref<engine::RectTransform> elementsParent;
    float offset = 0;
    engine::AnimationCurve scrollAnimationEase;
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::RectTransform> scrollRectContent;

    // Nothing without rows. Completes when the content is in place.
    engine::Task<void> SnapToElement(int64_t element, float totalSnapDuration, bool shouldAnimate,
                                     bool ignoreOffset, bool shouldDelayBeforeAnimation);
    // SnapToElement at once, not awaited.
    void SnapImmediately(int64_t element, bool ignoreOffset);
    // The scroll view's vertical position for a content offset of
    // target.y; nothing when the target is at most 0 or the content is not
    // taller than the view.
    void SetScrollRectVerticalPosImmediate(engine::Vector2 target);

protected:
    void Destroyed() override;

private:
    engine::Task<void> Snap(engine::Vector2 target, float duration, bool animate, bool delay);

    engine::Tween m_scroll;
};
