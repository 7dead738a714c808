/*
 * Works out where a UI element sits from its anchors, pivot, anchored position and size delta,
 * reading the parent's rectangle on demand, so a size request can climb a chain of rect parents.
 * The setters here turn a wanted position or edge back into the stored values and then call
 * Changed().
 */
#include "engine/core/RectTransform.h"

namespace engine {

engine::Rect RectTransform::ParentRect() const {
    const Transform* parent = Parent();
    if (parent && parent->m_isRect)
        return static_cast<const RectTransform*>(parent)->Rect();
    return {};
}

Vector2 RectTransform::ReferencePoint() const {
    const engine::Rect p = ParentRect();
    return p.Min() +
           Vector2::Scale(p.Size(),
                          m_anchorMin + Vector2::Scale(m_anchorMax - m_anchorMin, m_pivot));
}

Vector3 RectTransform::LocalPosition() const {
    return {ReferencePoint() + m_anchoredPosition, m_z};
}

void RectTransform::SetLocalPosition(Vector3 position) {
    // Only the distance from the reference point is kept, so a later parent resize still shifts
    // the element.
    const Vector2 anchored = position.XY() - ReferencePoint();
    if (anchored == m_anchoredPosition && position.z == m_z)
        return;
    m_anchoredPosition = anchored;
    m_z = position.z;
    Changed();
}

engine::Rect RectTransform::Rect() const {
    if (!(m_cached & kRectCached)) {
        // With a parent 200 wide, anchors 0 to 1 and a size delta of -20, the width is 180; pivot
        // 0.5 then puts the left edge at -90.
        const Vector2 size =
            Vector2::Scale(ParentRect().Size(), m_anchorMax - m_anchorMin) + m_sizeDelta;
        m_rect = {Vector2::Scale(-m_pivot, size), size};
        m_cached |= kRectCached;
    }
    return m_rect;
}

Vector2 RectTransform::OffsetMin() const {
    return m_anchoredPosition - Vector2::Scale(m_sizeDelta, m_pivot);
}

Vector2 RectTransform::OffsetMax() const {
    return m_anchoredPosition + Vector2::Scale(m_sizeDelta, Vector2::One() - m_pivot);
}

void RectTransform::SetOffsetMin(Vector2 v) {
    const Vector2 change = v - OffsetMin();
    if (change == Vector2{})
        return;
    // Size delta 100, pivot 0.5, position 0: moving the lower edge from -50 to -30 gives size
    // delta 80 and position 10, so the upper edge stays at 50.
    m_sizeDelta -= change;
    m_anchoredPosition += Vector2::Scale(change, Vector2::One() - m_pivot);
    Changed();
}

void RectTransform::SetOffsetMax(Vector2 v) {
    const Vector2 change = v - OffsetMax();
    if (change == Vector2{})
        return;
    m_sizeDelta += change;
    m_anchoredPosition += Vector2::Scale(change, m_pivot);
    Changed();
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    const engine::Rect r = Rect();
    const Vector2 lo = r.Min();
    const Vector2 hi = r.Max();
    const Matrix4x4& m = WorldMatrix();
    return {m.MultiplyPoint({lo.x, lo.y, 0}), m.MultiplyPoint({lo.x, hi.y, 0}),
            m.MultiplyPoint({hi.x, hi.y, 0}), m.MultiplyPoint({hi.x, lo.y, 0})};
}

}  // namespace engine
