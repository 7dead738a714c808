#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Rect.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

class RenderTexture;

// How a camera orders the world sprites of one sorting order: Default by
// their distance along the view axis (farther first), CustomAxis by their
// position along TransparencySortAxis (the one higher along it first).
enum class TransparencySortMode { Default, CustomAxis };

// A half-line from a point along a unit direction.
struct Ray {
    Vector3 origin;
    Vector3 direction;
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

// A view of the world, looking along its object's forward axis (+z before
// rotation) and filling the whole screen. Orthographic (the default):
// OrthographicSize is half the view's height in world units. Perspective:
// FieldOfView is the vertical angle in degrees, and what lies at distance z
// shows 1/z as large; NearClipPlane and FarClipPlane bound what is drawn.
// The width follows the screen's aspect either way.
// Position and rotation come from the object's transform (its scale is
// ignored).
//
// Screen points are pixels with the origin at the bottom left and y up; their
// z is the distance along the view axis in world units. Viewport points run
// 0..1 over the screen. The conversions are exact inverses of each other
// (in perspective, for points in front of the camera). ScreenPointToRay
// gives the ray through a screen point: from the camera's plane along the
// view axis when orthographic, from the camera through the point in
// perspective.
class Camera : public Component {
public:
    float OrthographicSize() const { return m_orthographicSize; }
    // Each setter redraws the next frame.
    void SetOrthographicSize(float size) { Change(m_orthographicSize, size); }
    bool Orthographic() const { return m_orthographic; }
    void SetOrthographic(bool value) { Change(m_orthographic, value); }
    // Degrees, kept in 1..179.
    float FieldOfView() const { return m_fieldOfView; }
    void SetFieldOfView(float degrees);
    float NearClipPlane() const { return m_near; }
    void SetNearClipPlane(float distance) { Change(m_near, distance); }
    float FarClipPlane() const { return m_far; }
    void SetFarClipPlane(float distance) { Change(m_far, distance); }
    // Cameras with a higher depth draw later (on top) and are hit first.
    float Depth() const { return m_depth; }
    void SetDepth(float depth) { Change(m_depth, depth); }
    // A camera with a target texture draws its canvases (its layer) into
    // that texture instead of onto the screen; a RawImage shows it. The
    // texture shows the camera's whole view scaled to its size. Null (the
    // default) draws onto the screen.
    const std::shared_ptr<RenderTexture>& TargetTexture() const { return m_target; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> texture) {
        if (m_target == texture)
            return;
        m_target = std::move(texture);
        NoteChange();
    }
    // The layers (bit i for layer i) whose world sprites this camera draws;
    // all of them by default.
    uint32_t CullingMask() const { return m_cullingMask; }
    void SetCullingMask(uint32_t mask) { Change(m_cullingMask, mask); }
    TransparencySortMode GetTransparencySortMode() const { return m_sortMode; }
    void SetTransparencySortMode(TransparencySortMode mode) { Change(m_sortMode, mode); }
    // The world direction CustomAxis sorts along: (0, 1, 0) puts what
    // stands higher behind what stands lower. Not normalised.
    Vector3 TransparencySortAxis() const { return m_sortAxis; }
    void SetTransparencySortAxis(Vector3 axis);
    // The key this camera's sort gives a world point: a higher key is drawn
    // first (behind).
    float TransparencySortKey(Vector3 world) const;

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
    Ray ScreenPointToRay(Vector2 screen) const;
    // The direction the camera looks, in world space.
    Vector3 Forward() const;
    // The distance of a world point along the view axis.
    float ViewDepth(Vector3 world) const;

    // The enabled camera marked IsMainCamera on an active object, else the
    // first enabled camera on an active object (in enable order), else
    // nullptr. Owned by its object.
    static Camera* Main();

    // The Transform::StampNow of the last change of its settings (its
    // placement is its transform's).
    uint64_t ChangeStamp() const { return m_stamp; }

protected:
    void Enabled() override;
    void Disabled() override;

private:
    template <typename T>
    void Change(T& field, T value) {
        if (field == value)
            return;
        field = value;
        NoteChange();
    }
    void NoteChange();

    uint64_t m_stamp = Transform::StampNow();
    float m_orthographicSize = 5;
    bool m_orthographic = true;
    float m_fieldOfView = 60;
    float m_near = 0.3f;
    float m_far = 1000;
    float m_depth = 0;
    bool m_mainCamera = false;
    std::shared_ptr<RenderTexture> m_target;
    uint32_t m_cullingMask = 0xFFFFFFFFu;
    TransparencySortMode m_sortMode = TransparencySortMode::Default;
    Vector3 m_sortAxis{0, 0, 1};
};

}  // namespace engine
