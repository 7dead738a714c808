#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RenderMode.h"

namespace engine {

class Camera;
class RectTransform;

// The root of a drawn UI tree. Graphics below a canvas draw (and are hit)
// in its order; a nested canvas belongs to the order of the canvas above it
// unless OverrideSorting gives it its own SortingOrder.
//
// A root canvas in ScreenSpaceOverlay mode covers the screen: its rectangle
// is the screen size divided by the scale factor, scaled back up by it, so
// its world coordinates are screen pixels (origin bottom left, y up). In
// ScreenSpaceCamera mode it exactly covers its WorldCamera's view at
// PlaneDistance (without a camera it is placed like an overlay). WorldSpace
// canvases keep the rectangle they were given. Root canvases are placed
// when enabled and in every layout phase.
//
// The canvas object needs a RectTransform; without one it is not placed.
class Canvas : public Component {
public:
    // The root canvas's mode (a nested canvas takes its root's).
    engine::RenderMode RenderMode() const;
    void SetRenderMode(engine::RenderMode mode);
    // The camera of ScreenSpaceCamera and WorldSpace canvases, or nullptr.
    // Not owned.
    Camera* WorldCamera() const { return m_worldCamera.Get(); }
    void SetWorldCamera(Camera* camera);
    float PlaneDistance() const { return m_planeDistance; }
    void SetPlaneDistance(float distance);

    // Clamped to -32768..32767.
    int SortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order);
    bool OverrideSorting() const { return m_overrideSorting; }
    void SetOverrideSorting(bool value) { m_overrideSorting = value; }

    // Sprite pixels per world unit that image sizes are measured against.
    float ReferencePixelsPerUnit() const;
    void SetReferencePixelsPerUnit(float value);

    // The root canvas's scale factor: set by an enabled CanvasScaler on the
    // root, else by SetScaleFactor (default 1).
    float ScaleFactor() const;
    // Values <= 0 are ignored.
    void SetScaleFactor(float factor);

    // No enabled canvas above this one.
    bool IsRootCanvas() const;
    // The outermost enabled canvas of this tree (this one when it is a root).
    Canvas& RootCanvas();
    const Canvas& RootCanvas() const;
    // The canvas whose order this one draws in: itself when it is a root or
    // overrides sorting, else the sorting canvas above.
    Canvas& SortingCanvas();
    // The camera to convert screen points with: nullptr for overlay canvases
    // (and camera canvases without a camera), the world camera otherwise
    // (for world canvases without one, Camera::Main()).
    Camera* EventCamera() const;

    // Places a root canvas for the current screen (see above). Does nothing
    // for a nested or WorldSpace canvas.
    void UpdateRect();

    // The nearest enabled canvas on `object` or above it, or nullptr.
    static Canvas* Enclosing(const engine::GameObject& object);
    // The nearest enabled canvas strictly above this one, or nullptr.
    Canvas* ParentCanvas() const;

protected:
    void Enabled() override;
    void Disabled() override;

private:
    engine::RenderMode m_renderMode = engine::RenderMode::ScreenSpaceOverlay;
    Ref<Camera> m_worldCamera;
    float m_planeDistance = 100;
    int m_sortingOrder = 0;
    bool m_overrideSorting = false;
    float m_referencePixelsPerUnit = 100;
    float m_scaleFactor = 1;
};

}  // namespace engine
