/*
 * Casts a line through a screen point onto a rectangle's plane; the world point found is turned
 * local, and the local point decides containment, so a failed cast travels up as nullopt and then
 * false.
 */
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/core/RectTransform.h"
#include "engine/ui/Camera.h"

namespace engine {

std::optional<Vector3> RectTransformUtility::ScreenPointToWorldPointInRectangle(
    const RectTransform& rect, Vector2 screen, const Camera* camera) {
    Vector3 origin{screen.x, screen.y, 0};
    Vector3 direction{0, 0, 1};
    if (camera) {
        const Ray ray = camera->ScreenPointToRay(screen);
        origin = ray.origin;
        direction = ray.direction;
    }
    const Vector3 normal = rect.Rotation() * Vector3{0, 0, 1};
    const float facing = Vector3::Dot(direction, normal);
    // The dot product nears 0 when the line runs along the plane; dividing by it would give a huge
    // or infinite distance.
    if (std::fabs(facing) < 1e-6f)
        return std::nullopt;
    const float distance = Vector3::Dot(rect.Position() - origin, normal) / facing;
    // Without a camera the line starts at z 0 and has no behind: a plane facing it at z -5 gives
    // distance -5 and is still hit.
    if (camera && distance < 0)
        return std::nullopt;
    return origin + direction * distance;
}

std::optional<Vector2> RectTransformUtility::ScreenPointToLocalPointInRectangle(
    const RectTransform& rect, Vector2 screen, const Camera* camera) {
    const std::optional<Vector3> world = ScreenPointToWorldPointInRectangle(rect, screen, camera);
    if (!world)
        return std::nullopt;
    return rect.InverseTransformPoint(*world).XY();
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screen,
                                                        const Camera* camera) {
    const std::optional<Vector2> local = ScreenPointToLocalPointInRectangle(rect, screen, camera);
    return local && rect.Rect().Contains(*local);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vector3 world) {
    if (!camera)
        return world.XY();
    return camera->WorldToScreenPoint(world).XY();
}

}  // namespace engine
