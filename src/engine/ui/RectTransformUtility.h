#pragma once

#include <optional>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

class Camera;
class RectTransform;

// Conversions between screen points and UI rectangles. `camera` is the
// canvas's event camera (Canvas::EventCamera): nullptr for overlay canvases,
// whose world coordinates are screen pixels.
class RectTransformUtility {
public:
    // Where the line through the screen point along the view axis meets the
    // rectangle's plane, in world space; nullopt when the plane is parallel
    // to the view axis or (with a camera) behind it.
    static std::optional<Vector3> ScreenPointToWorldPointInRectangle(const RectTransform& rect,
                                                                     Vector2 screen,
                                                                     const Camera* camera);
    // The same point in the rectangle's local space (pivot at the origin), or
    // nullopt as above.
    static std::optional<Vector2> ScreenPointToLocalPointInRectangle(const RectTransform& rect,
                                                                     Vector2 screen,
                                                                     const Camera* camera);
    // Whether the screen point falls inside the rectangle (lower and left
    // edges inside, upper and right edges outside).
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screen,
                                             const Camera* camera);
    // The screen point of a world point: its x and y for a null camera.
    static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 world);
};

}  // namespace engine
