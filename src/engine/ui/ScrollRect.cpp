#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

namespace {

float& At(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float At(const Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

}  // namespace

void ScrollRect::SetContent(RectTransform* content) {
    m_content = content;
    m_hasNotified = false;
    if (content) {
        m_prevPosition = content->AnchoredPosition();
        m_notifiedPosition = m_prevPosition;
        m_hasNotified = true;
    }
}

RectTransform& ScrollRect::ViewRect() const {
    if (RectTransform* viewport = m_viewport.Get())
        return *viewport;
    return *GameObject().RectTransformOrNull();
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
    const engine::Rect r = ViewRect().Rect();
    return {r.Min(), r.Max()};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
    RectTransform* content = m_content.Get();
    if (!content)
        return {};
    const RectTransform& view = ViewRect();
    Bounds b{{1e30f, 1e30f}, {-1e30f, -1e30f}};
    for (const Vector3& corner : content->GetWorldCorners()) {
        const Vector2 p = view.InverseTransformPoint(corner).XY();
        b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
        b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
    }
    const Bounds viewBounds = ViewBounds();
    const Vector2 pivot = content->Pivot();
    for (int axis = 0; axis < 2; ++axis) {
        const float excess = At(viewBounds.Size(), axis) - At(b.Size(), axis);
        if (excess > 0) {
            const float p = At(pivot, axis);
            At(b.min, axis) -= excess * p;
            At(b.max, axis) += excess * (1 - p);
        }
    }
    return b;
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (m_movementType == MovementType::Unrestricted)
        return offset;
    const Bounds view = ViewBounds();
    Bounds content = ContentBounds();
    const bool enabled[2] = {m_horizontal, m_vertical};
    for (int axis = 0; axis < 2; ++axis) {
        if (!enabled[axis])
            continue;
        const float lo = At(content.min, axis) + At(delta, axis);
        const float hi = At(content.max, axis) + At(delta, axis);
        const float minOffset = At(view.min, axis) - lo;
        const float maxOffset = At(view.max, axis) - hi;
        if (minOffset < -0.001f)
            At(offset, axis) = minOffset;
        else if (maxOffset > 0.001f)
            At(offset, axis) = maxOffset;
    }
    return offset;
}

float ScrollRect::NormalizedPositionOnAxis(int axis) const {
    if (!m_content)
        return 0;
    const Bounds view = ViewBounds();
    const Bounds content = ContentBounds();
    const float hidden = At(content.Size(), axis) - At(view.Size(), axis);
    if (hidden <= 0.001f)
        return At(view.min, axis) > At(content.min, axis) ? 1.0f : 0.0f;
    return (At(view.min, axis) - At(content.min, axis)) / hidden;
}

void ScrollRect::SetNormalizedPositionOnAxis(float value, int axis) {
    RectTransform* content = m_content.Get();
    if (!content)
        return;
    const Bounds view = ViewBounds();
    const Bounds bounds = ContentBounds();
    const float hidden = At(bounds.Size(), axis) - At(view.Size(), axis);
    const float wantedMin = At(view.min, axis) - value * hidden;
    Vector2 position = content->AnchoredPosition();
    const float target = At(position, axis) + wantedMin - At(bounds.min, axis);
    if (target != At(position, axis)) {
        At(position, axis) = target;
        content->SetAnchoredPosition(position);
        At(m_velocity, axis) = 0;
    }
}

Vector2 ScrollRect::NormalizedPosition() const {
    return {NormalizedPositionOnAxis(0), NormalizedPositionOnAxis(1)};
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    SetNormalizedPositionOnAxis(position.x, 0);
    SetNormalizedPositionOnAxis(position.y, 1);
    NotifyIfMoved();
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) {
    SetNormalizedPositionOnAxis(value, 0);
    NotifyIfMoved();
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
    SetNormalizedPositionOnAxis(value, 1);
    NotifyIfMoved();
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* content = m_content.Get();
    if (!content)
        return;
    const Vector2 current = content->AnchoredPosition();
    if (!m_horizontal)
        position.x = current.x;
    if (!m_vertical)
        position.y = current.y;
    if (position != current)
        content->SetAnchoredPosition(position);
    NotifyIfMoved();
}

void ScrollRect::NotifyIfMoved() {
    RectTransform* content = m_content.Get();
    if (!content)
        return;
    const Vector2 position = content->AnchoredPosition();
    if (m_hasNotified && position == m_notifiedPosition)
        return;
    m_notifiedPosition = position;
    m_hasNotified = true;
    m_onValueChanged.Invoke(NormalizedPosition());
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    m_velocity = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    RectTransform* content = m_content.Get();
    if (!content || !IsEnabled())
        return;
    const engine::Canvas* canvas = Canvas::Enclosing(GameObject());
    const Camera* camera = canvas ? canvas->EventCamera() : nullptr;
    const std::optional<Vector2> local =
        RectTransformUtility::ScreenPointToLocalPointInRectangle(ViewRect(), data.Position, camera);
    if (!local)
        return;
    m_pointerStartLocal = *local;
    m_contentStartPosition = content->AnchoredPosition();
    m_dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    RectTransform* content = m_content.Get();
    if (!m_dragging || !content)
        return;
    const engine::Canvas* canvas = Canvas::Enclosing(GameObject());
    const Camera* camera = canvas ? canvas->EventCamera() : nullptr;
    const std::optional<Vector2> local =
        RectTransformUtility::ScreenPointToLocalPointInRectangle(ViewRect(), data.Position, camera);
    if (!local)
        return;
    Vector2 position = m_contentStartPosition + (*local - m_pointerStartLocal);
    position += CalculateOffset(position - content->AnchoredPosition());
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    m_dragging = false;
}

void ScrollRect::Enabled() {
    if (RectTransform* content = m_content.Get())
        m_prevPosition = content->AnchoredPosition();
}

void ScrollRect::Disabled() {
    m_dragging = false;
    m_velocity = {};
}

void ScrollRect::LateUpdate() {
    RectTransform* content = m_content.Get();
    if (!content)
        return;
    if (!m_dragging) {
        m_velocity = {};
        const Vector2 offset = CalculateOffset({});
        if (offset != Vector2{})
            SetContentAnchoredPosition(content->AnchoredPosition() + offset);
    } else {
        const float dt = Time::UnscaledDeltaTime();
        if (dt > 0)
            m_velocity = (content->AnchoredPosition() - m_prevPosition) * (1 / dt);
    }
    m_prevPosition = content->AnchoredPosition();
    NotifyIfMoved();
}

}  // namespace engine
