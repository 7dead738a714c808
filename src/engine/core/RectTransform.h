#pragma once

#include <array>

#include "engine/core/Rect.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"

namespace engine {

// The transform of a UI element: a rectangle placed relative to its parent's
// rectangle by anchors, a pivot, an anchored position and a size delta. The
// local position follows from these (and so follows parent resizes); setting
// the local or world position rewrites AnchoredPosition.
//
// With P the parent's Rect() (a zero rect when the parent has none):
//   ref           = P.min + P.size * (AnchorMin + (AnchorMax - AnchorMin) * Pivot)
//   LocalPosition = (ref + AnchoredPosition, AnchoredPosition3D.z)
//   size          = P.size * (AnchorMax - AnchorMin) + SizeDelta
//   Rect()        = (-Pivot * size, size)
//   OffsetMin     = AnchoredPosition - SizeDelta * Pivot
//   OffsetMax     = AnchoredPosition + SizeDelta * (1 - Pivot)
// (products are component-wise). New rect transforms have centred anchors and
// pivot (0.5, 0.5) and a size delta of (100, 100).
class RectTransform : public Transform {
public:
    explicit RectTransform(engine::GameObject& owner) : Transform(owner) { m_isRect = true; }

    Vector2 AnchorMin() const { return m_anchorMin; }
    void SetAnchorMin(Vector2 v) {
        if (m_anchorMin == v)
            return;
        m_anchorMin = v;
        Changed();
    }
    Vector2 AnchorMax() const { return m_anchorMax; }
    void SetAnchorMax(Vector2 v) {
        if (m_anchorMax == v)
            return;
        m_anchorMax = v;
        Changed();
    }
    Vector2 Pivot() const { return m_pivot; }
    // Moves the rectangle around the anchored position (which stays).
    void SetPivot(Vector2 v) {
        if (m_pivot == v)
            return;
        m_pivot = v;
        Changed();
    }
    Vector2 AnchoredPosition() const { return m_anchoredPosition; }
    void SetAnchoredPosition(Vector2 v) {
        if (m_anchoredPosition == v)
            return;
        m_anchoredPosition = v;
        Changed();
    }
    Vector3 AnchoredPosition3D() const { return {m_anchoredPosition, m_z}; }
    void SetAnchoredPosition3D(Vector3 v) {
        if (m_anchoredPosition == v.XY() && m_z == v.z)
            return;
        m_anchoredPosition = v.XY();
        m_z = v.z;
        Changed();
    }
    Vector2 SizeDelta() const { return m_sizeDelta; }
    void SetSizeDelta(Vector2 v) {
        if (m_sizeDelta == v)
            return;
        m_sizeDelta = v;
        Changed();
    }

    Vector2 OffsetMin() const;
    // Moves the lower-left edge, keeping the upper-right one.
    void SetOffsetMin(Vector2 v);
    Vector2 OffsetMax() const;
    // Moves the upper-right edge, keeping the lower-left one.
    void SetOffsetMax(Vector2 v);

    // The rectangle in local space, relative to the pivot (cached like the
    // world values).
    engine::Rect Rect() const;
    // World corners: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetWorldCorners() const;

    Vector3 LocalPosition() const override;
    void SetLocalPosition(Vector3 position) override;

private:
    engine::Rect ParentRect() const;
    // The anchor reference point in the parent's local space.
    Vector2 ReferencePoint() const;

    // First: it follows the base's world matrix (see Transform).
    mutable engine::Rect m_rect;
    Vector2 m_anchorMin{0.5f, 0.5f};
    Vector2 m_anchorMax{0.5f, 0.5f};
    Vector2 m_pivot{0.5f, 0.5f};
    Vector2 m_anchoredPosition;
    float m_z = 0;
    Vector2 m_sizeDelta{100, 100};
};

}  // namespace engine
