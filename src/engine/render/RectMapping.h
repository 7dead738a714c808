#pragma once

#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"

namespace engine {

class Camera;
class Transform;

// The affine map from a UI object's local space (UI units, y up) to the
// pixels of a render target (origin top left, y down): through the object's
// world transform, then its canvas's camera (none for overlay canvases,
// whose world units are screen pixels), then the screen-to-target scale.
// A plain value type.
class RectMapping {
public:
    RectMapping() = default;
    // `pixelScale` is target pixels per screen pixel on each axis and
    // `targetHeight` the target's height in pixels.
    static RectMapping For(const Transform& transform, const Camera* camera, Vector2 pixelScale,
                           float targetHeight);

    Vector2 Map(Vector2 local) const { return m_origin + m_ex * local.x + m_ey * local.y; }
    // Target pixels per local unit along the local x and y axes.
    float ScaleX() const;
    float ScaleY() const;
    // The bounding box, in target pixels, of a local rectangle.
    Rect Bounds(Rect local) const;
    // False when the map flattens the plane (zero scale, edge-on).
    bool Invertible() const;
    // Where the local origin lands on the target.
    Vector2 Origin() const { return m_origin; }
    // Whether the two maps differ at most by where they put the origin.
    bool SameAxes(const RectMapping& other) const {
        return m_ex == other.m_ex && m_ey == other.m_ey;
    }
    friend bool operator==(const RectMapping&, const RectMapping&) = default;

private:
    Vector2 m_origin;
    Vector2 m_ex{1, 0};
    Vector2 m_ey{0, 1};
};

}  // namespace engine
