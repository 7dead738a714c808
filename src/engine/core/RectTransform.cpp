#include "engine/core/RectTransform.h"

namespace engine {

engine::Rect RectTransform::ParentRect() const {
    if (auto* parent = dynamic_cast<const RectTransform*>(Parent()))
        return parent->Rect();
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
    m_anchoredPosition = position.XY() - ReferencePoint();
    m_z = position.z;
}

engine::Rect RectTransform::Rect() const {
    const Vector2 size =
        Vector2::Scale(ParentRect().Size(), m_anchorMax - m_anchorMin) + m_sizeDelta;
    return {Vector2::Scale(-m_pivot, size), size};
}

Vector2 RectTransform::OffsetMin() const {
    return m_anchoredPosition - Vector2::Scale(m_sizeDelta, m_pivot);
}

Vector2 RectTransform::OffsetMax() const {
    return m_anchoredPosition + Vector2::Scale(m_sizeDelta, Vector2::One() - m_pivot);
}

void RectTransform::SetOffsetMin(Vector2 v) {
    const Vector2 change = v - OffsetMin();
    m_sizeDelta -= change;
    m_anchoredPosition += Vector2::Scale(change, Vector2::One() - m_pivot);
}

void RectTransform::SetOffsetMax(Vector2 v) {
    const Vector2 change = v - OffsetMax();
    m_sizeDelta += change;
    m_anchoredPosition += Vector2::Scale(change, m_pivot);
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    const engine::Rect r = Rect();
    const Vector2 lo = r.Min();
    const Vector2 hi = r.Max();
    return {TransformPoint({lo.x, lo.y, 0}), TransformPoint({lo.x, hi.y, 0}),
            TransformPoint({hi.x, hi.y, 0}), TransformPoint({hi.x, lo.y, 0})};
}

}  // namespace engine
