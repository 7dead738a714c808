#pragma once

#include "engine/core/Component.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

// An orthographic view of the world, looking along its object's forward axis
// (+z before rotation) and filling the whole screen. OrthographicSize is half
// the view's height in world units; the width follows the screen's aspect.
// Position and rotation come from the object's transform (its scale is
// ignored).
//
// Screen points are pixels with the origin at the bottom left and y up; their
// z is the distance along the view axis in world units. Viewport points run
// 0..1 over the screen. The conversions are exact inverses of each other.
//
// Perspective projection is not supported.
class Camera : public Component {
public:
    float OrthographicSize() const { return m_orthographicSize; }
    void SetOrthographicSize(float size) { m_orthographicSize = size; }
    // Cameras with a higher depth draw later (on top) and are hit first.
    float Depth() const { return m_depth; }
    void SetDepth(float depth) { m_depth = depth; }
    // Marks the camera that Main() prefers.
    bool IsMainCamera() const { return m_mainCamera; }
    void SetMainCamera(bool main) { m_mainCamera = main; }

    // Screen width / height.
    float Aspect() const;
    // The screen area the camera draws to (the whole screen).
    engine::Rect PixelRect() const;

    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    // z of the argument is the distance in front of the camera.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    // The direction the camera looks, in world space.
    Vector3 Forward() const;

    // The enabled camera marked IsMainCamera on an active object, else the
    // first enabled camera on an active object (in enable order), else
    // nullptr. Owned by its object.
    static Camera* Main();

protected:
    void Enabled() override;
    void Disabled() override;

private:
    float m_orthographicSize = 5;
    float m_depth = 0;
    bool m_mainCamera = false;
};

}  // namespace engine
