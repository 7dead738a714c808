/*
 * Maps points between world, viewport and screen space and keeps the camera known to the world's
 * UiRegistry. Viewport space is the hub: the world-to-screen and screen-to-world calls are built
 * from the two steps through it. The transform is read at each call, so moving the object needs no
 * notice here, whereas a changed view setting goes through NoteChange.
 */
#include "engine/ui/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiRegistry.h"

namespace engine {

float Camera::Aspect() const {
    return static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
}

engine::Rect Camera::PixelRect() const {
    return {0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
}

Vector3 Camera::Forward() const {
    return Transform().Rotation() * Vector3{0, 0, 1};
}

namespace {

constexpr float kDegrees = 3.14159265358979f / 180;

}  // namespace

void Camera::SetFieldOfView(float degrees) {
    // The limits keep the half angle's tangent above zero and finite: 200 becomes 179, whose half
    // is 89.5.
    Change(m_fieldOfView, std::clamp(degrees, 1.0f, 179.0f));
}

void Camera::SetTransparencySortAxis(Vector3 axis) {
    if (m_sortAxis.x == axis.x && m_sortAxis.y == axis.y && m_sortAxis.z == axis.z)
        return;
    m_sortAxis = axis;
    NoteChange();
}

float Camera::TransparencySortKey(Vector3 world) const {
    if (m_sortMode == TransparencySortMode::CustomAxis)
        return Vector3::Dot(world, m_sortAxis);
    return ViewDepth(world);
}

void Camera::NoteChange() {
    m_stamp = Transform::StampNow();
    Graphic::NoteVisualChange();
}

float Camera::ViewDepth(Vector3 world) const {
    const engine::Transform& t = Transform();
    return (t.Rotation().Inverse() * (world - t.Position())).z;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const engine::Transform& t = Transform();
    const Vector3 local = t.Rotation().Inverse() * (world - t.Position());
    // The view's height at the point's distance.
    const float height = m_orthographic ? 2 * m_orthographicSize
                                        : 2 * local.z * std::tan(m_fieldOfView * kDegrees / 2);
    const float width = height * Aspect();
    // Zero, for instance, when a perspective point lies in the camera's own plane; the viewport's
    // centre is returned in place of a division by zero. Otherwise, with a height of 10 and a
    // width of 20, local (5, 2.5) gives (0.75, 0.75).
    if (height == 0)
        return {0.5f, 0.5f, local.z};
    return {local.x / width + 0.5f, local.y / height + 0.5f, local.z};
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
    if (m_orthographic)
        return {ScreenToWorldPoint({screen.x, screen.y, 0}), Forward()};
    const Vector3 position = Transform().Position();
    // Any positive depth gives the same direction; at 0 the point would fall on the camera itself,
    // leaving nothing to normalise.
    Vector3 direction = ScreenToWorldPoint({screen.x, screen.y, 1}) - position;
    const float length = std::sqrt(Vector3::Dot(direction, direction));
    direction = direction * (1 / length);
    return {position, direction};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    const engine::Transform& t = Transform();
    const float height = m_orthographic ? 2 * m_orthographicSize
                                        : 2 * viewport.z * std::tan(m_fieldOfView * kDegrees / 2);
    const float width = height * Aspect();
    const Vector3 local{(viewport.x - 0.5f) * width, (viewport.y - 0.5f) * height, viewport.z};
    return t.Position() + t.Rotation() * local;
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    return {screen.x / static_cast<float>(Screen::Width()),
            screen.y / static_cast<float>(Screen::Height()), screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    return {viewport.x * static_cast<float>(Screen::Width()),
            viewport.y * static_cast<float>(Screen::Height()), viewport.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Camera* Camera::Main() {
    if (!World::HasCurrent())
        return nullptr;
    // No world or no registry yields null, so callers must check the result.
    UiRegistry* registry = World::Current().FindSystem<UiRegistry>();
    return registry ? registry->MainCamera() : nullptr;
}

void Camera::Enabled() {
    // Puts the camera where Main can find it; Disabled takes it out again.
    World::Current().System<UiRegistry>().Add(*this);
}

void Camera::Disabled() {
    World::Current().System<UiRegistry>().Remove(*this);
}

}  // namespace engine
