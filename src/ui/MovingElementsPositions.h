#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"

namespace engine {
class RectTransform;
}

// Where a moving-elements message popup puts its icon and its message: two
// marker rectangles in its template.
struct MovingElementsPositions {
    engine::Ref<engine::RectTransform> _iconPosition;
    engine::Ref<engine::RectTransform> _bodyTextPosition;

    // The markers' anchored positions (the origin for a missing marker).
    engine::Vector2 IconPosition() const;
    engine::Vector2 BodyTextPosition() const;
};
