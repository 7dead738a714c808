/*
 * Builds the map by sampling: For sends the local origin and the two unit points through the whole
 * chain, then keeps the origin's image and the two differences as axes. The other methods work
 * from those three vectors alone.
 */
#include "engine/render/RectMapping.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "engine/ui/Camera.h"

namespace engine {

RectMapping RectMapping::For(const Transform& transform, const Camera* camera, Vector2 pixelScale,
                             float targetHeight) {
    auto toTarget = [&](Vector3 local) {
        const Vector3 world = transform.TransformPoint(local);
        const Vector3 screen = camera ? camera->WorldToScreenPoint(world) : world;
        return Vector2{screen.x * pixelScale.x, targetHeight - screen.y * pixelScale.y};
    };
    RectMapping m;
    m.m_origin = toTarget({0, 0, 0});
    m.m_ex = toTarget({1, 0, 0}) - m.m_origin;
    m.m_ey = toTarget({0, 1, 0}) - m.m_origin;
    return m;
}

// A turned object's x axis has both components on the target, so its length is the scale.
float RectMapping::ScaleX() const {
    return std::hypot(m_ex.x, m_ex.y);
}

float RectMapping::ScaleY() const {
    return std::hypot(m_ey.x, m_ey.y);
}

Rect RectMapping::Bounds(Rect local) const {
    // All four corners are needed, since a turn or flip can make any of them the extreme one.
    const Vector2 corners[4] = {Map(local.Min()), Map({local.x, local.y + local.height}),
                                Map(local.Max()), Map({local.x + local.width, local.y})};
    Vector2 lo = corners[0];
    Vector2 hi = corners[0];
    for (const Vector2& c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return {lo, hi - lo};
}

bool RectMapping::Invertible() const {
    // The determinant is the target area of a local unit square, near zero when the axes are
    // parallel or vanish.
    return std::abs(m_ex.x * m_ey.y - m_ex.y * m_ey.x) > 1e-9f;
}

}  // namespace engine
