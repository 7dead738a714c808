#include "engine/ui/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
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

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const engine::Transform& t = Transform();
    const Vector3 local = t.Rotation().Inverse() * (world - t.Position());
    const float height = 2 * m_orthographicSize;
    const float width = height * Aspect();
    return {local.x / width + 0.5f, local.y / height + 0.5f, local.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    const engine::Transform& t = Transform();
    const float height = 2 * m_orthographicSize;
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
    UiRegistry* registry = World::Current().FindSystem<UiRegistry>();
    return registry ? registry->MainCamera() : nullptr;
}

void Camera::Enabled() {
    World::Current().System<UiRegistry>().Add(*this);
}

void Camera::Disabled() {
    World::Current().System<UiRegistry>().Remove(*this);
}

}  // namespace engine
