/*
 * Finds which canvas governs a UI object, and sizes and places a root canvas for the current
 * screen or camera. Lookups climb the Transform parents through Enclosing and ParentCanvas. Render
 * mode, scale factor and event camera are then read from the root, so a nested canvas's own copies
 * of them stay dormant until it becomes a root. Enabled registers the canvas and places it, and
 * the mode, camera and plane distance setters place it again through UpdateRect.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/ui/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UiRegistry.h"

namespace engine {

engine::RenderMode Canvas::RenderMode() const {
    return RootCanvas().m_renderMode;
}

void Canvas::SetRenderMode(engine::RenderMode mode) {
    m_renderMode = mode;
    // A disabled or inactive canvas just stores the value; Enabled places it later.
    if (IsEnabled() && GameObject().ActiveInHierarchy())
        UpdateRect();
}

void Canvas::SetWorldCamera(Camera* camera) {
    m_worldCamera = camera;
    if (IsEnabled() && GameObject().ActiveInHierarchy())
        UpdateRect();
}

void Canvas::SetPlaneDistance(float distance) {
    m_planeDistance = distance;
    if (IsEnabled() && GameObject().ActiveInHierarchy())
        UpdateRect();
}

void Canvas::SetSortingOrder(int order) {
    m_sortingOrder = std::clamp(order, -32768, 32767);
}

float Canvas::ReferencePixelsPerUnit() const {
    const Canvas& root = RootCanvas();
    if (auto* scaler = root.GameObject().GetComponent<CanvasScaler>();
        scaler && scaler->IsEnabled())
        return scaler->ReferencePixelsPerUnit();
    return root.m_referencePixelsPerUnit;
}

void Canvas::SetReferencePixelsPerUnit(float value) {
    if (value > 0)
        m_referencePixelsPerUnit = value;
}

float Canvas::ScaleFactor() const {
    const Canvas& root = RootCanvas();
    // A WorldSpace root passes over its CanvasScaler, which works from the screen size, and uses
    // the factor from SetScaleFactor.
    if (root.m_renderMode != engine::RenderMode::WorldSpace) {
        if (auto* scaler = root.GameObject().GetComponent<CanvasScaler>();
            scaler && scaler->IsEnabled())
            return scaler->ComputeScaleFactor(Screen::Width(), Screen::Height());
    }
    return root.m_scaleFactor;
}

void Canvas::SetScaleFactor(float factor) {
    // UpdateRect divides by the factor, so zero must not get in; NaN fails this test too.
    if (factor > 0)
        m_scaleFactor = factor;
}

Canvas* Canvas::Enclosing(const engine::GameObject& object) {
    // The walk starts at the object itself, so an enabled canvas on it wins over those above;
    // disabled ones are passed over.
    for (const engine::Transform* t = &object.Transform(); t; t = t->Parent()) {
        for (Canvas* canvas : t->GameObject().GetComponents<Canvas>()) {
            if (canvas->IsEnabled())
                return canvas;
        }
    }
    return nullptr;
}

Canvas* Canvas::ParentCanvas() const {
    // Starting from the parent keeps this canvas, and any other on its object, out of the search.
    const engine::Transform* parent = GameObject().Transform().Parent();
    return parent ? Enclosing(parent->GameObject()) : nullptr;
}

bool Canvas::IsRootCanvas() const {
    return ParentCanvas() == nullptr;
}

const Canvas& Canvas::RootCanvas() const {
    const Canvas* c = this;
    while (const Canvas* up = c->ParentCanvas())
        c = up;
    return *c;
}

Canvas& Canvas::RootCanvas() {
    return const_cast<Canvas&>(static_cast<const Canvas*>(this)->RootCanvas());
}

Canvas& Canvas::SortingCanvas() {
    Canvas* c = this;
    // With A above B above C and just B overriding, C and B both give B, while A, the root, gives
    // itself.
    while (!c->m_overrideSorting) {
        Canvas* up = c->ParentCanvas();
        if (!up)
            break;
        c = up;
    }
    return *c;
}

Camera* Canvas::EventCamera() const {
    const Canvas& root = RootCanvas();
    switch (root.m_renderMode) {
        case engine::RenderMode::ScreenSpaceOverlay:
            return nullptr;
        case engine::RenderMode::ScreenSpaceCamera:
            return root.m_worldCamera.Get();
        case engine::RenderMode::WorldSpace:
            return root.m_worldCamera ? root.m_worldCamera.Get() : Camera::Main();
    }
    return nullptr;
}

void Canvas::UpdateRect() {
    if (!IsRootCanvas() || m_renderMode == engine::RenderMode::WorldSpace)
        return;
    RectTransform* rect = GameObject().RectTransformOrNull();
    if (!rect)
        return;
    const float width = static_cast<float>(Screen::Width());
    const float height = static_cast<float>(Screen::Height());
    const float factor = ScaleFactor();
    // A set that leaves a value as it was counts no change, so a frame
    // without a resize need not be drawn again. World placements are
    // compared as world values: setting them goes through the local ones.
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 0});
    rect->SetPivot({0.5f, 0.5f});
    // On a 1920x1080 screen with factor 2 the rectangle is 960x540; an overlay's scale of 2 brings
    // it back to 1920x1080 pixels.
    rect->SetSizeDelta({width / factor, height / factor});
    auto place = [rect](Vector3 scale, Quaternion rotation, Vector3 position) {
        if (rect->LocalScale() != scale)
            rect->SetLocalScale(scale);
        if (rect->Rotation() != rotation)
            rect->SetRotation(rotation);
        if (rect->Position() != position)
            rect->SetPosition(position);
    };

    Camera* camera = m_worldCamera.Get();
    if (m_renderMode == engine::RenderMode::ScreenSpaceCamera && camera) {
        // The canvas's height in world units is the camera's view height
        // (at the plane's distance, in perspective).
        const float viewHeight =
            camera->Orthographic()
                ? 2 * camera->OrthographicSize()
                : 2 * m_planeDistance * std::tan(camera->FieldOfView() * 3.14159265f / 360);
        // The rectangle is height / factor units tall, and this scale makes it viewHeight tall:
        // with orthographic size 5, height 1080 and factor 2, 540 units times 10 * 2 / 1080 gives
        // 10.
        const float scale = viewHeight * factor / height;
        const engine::Transform& view = camera->Transform();
        place({scale, scale, scale}, view.Rotation(),
              view.Position() + view.Rotation() * Vector3{0, 0, m_planeDistance});
        return;
    }
    // The pivot is the centre, so placing it at half the screen size puts the bottom left corner
    // at the world origin.
    place({factor, factor, 1}, Quaternion::Identity(), {width / 2, height / 2, 0});
}

void Canvas::Enabled() {
    World::Current().System<UiRegistry>().Add(*this);
    UpdateRect();
}

void Canvas::Disabled() {
    World::Current().System<UiRegistry>().Remove(*this);
}

}  // namespace engine
