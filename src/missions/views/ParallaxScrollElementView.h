#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"

namespace engine {
class RectTransform;
class ScrollRect;
}  // namespace engine

// A decoration that follows a scroll view's content at its own rate: each
// time the content moves, the element moves from where it started by the
// content's offset times modifier. With loop, the offset wraps every
// positionDiffUntilLoop on each axis (keeping its sign; an axis of distance
// 0 does not move), so that a repeating backdrop can scroll for ever.
class ParallaxScrollElementView : public engine::Component {
public:
    // Template fields.
    bool loop = false;
    float modifier = 1.0f;
    engine::Vector2 positionDiffUntilLoop{1080, 1920};
    engine::Ref<engine::ScrollRect> referenceScrollRect;

    // Follows another scroll view (none: stops following); the element's
    // present place becomes its start.
    void SetScrollRect(engine::ScrollRect* scrollRect);
    // The reference moved; the value itself is not used.
    void OnScroll(engine::Vector2 value);

    // The offset from the start for a content offset d.
    engine::Vector2 OffsetFor(engine::Vector2 contentOffset) const;

protected:
    void Created() override;
    void Start() override;
    void Destroyed() override;

private:
    engine::Ref<engine::RectTransform> layoutRect;
    engine::Vector2 referenceSelfStartPosition;
    engine::Vector2 referenceTargetStartPosition;
};
