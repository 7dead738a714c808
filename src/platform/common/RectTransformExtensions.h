#pragma once

#include <array>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {
class RectTransform;
}

// One world corner of a UI rectangle, as screens that place markers or test
// overlap read it every frame. The corners are written into one buffer
// shared by every call, so a call allocates nothing; for the same reason it
// is not re-entrant. Main thread only.
class RectTransformExtensions {
public:
    RectTransformExtensions() = delete;

    // The indices of the engine's four-corner array, clockwise from the
    // bottom left.
    enum class RectCorner { BottomLeft = 0, TopLeft = 1, TopRight = 2, BottomRight = 3 };

    // World x and y of that corner of rect (z dropped).
    static engine::Vector2 GetWorldCorner(const engine::RectTransform& rect, RectCorner corner);
    // x and y of corners[corner].
    static engine::Vector2 GetCorner(const std::array<engine::Vector3, 4>& corners,
                                     RectCorner corner);
};
