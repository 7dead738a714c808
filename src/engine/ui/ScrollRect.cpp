/*
 * Scrolls a content rectangle behind a view by drag, wheel, inertia and normalized position.
 * Geometry is compared in the view's local space, where CalculateOffset tells how far the content
 * must move back to cover the view. OnBeginDrag records a start, OnDrag places the content
 * relative to it, and LateUpdate measures the speed meanwhile; after OnEndDrag, LateUpdate uses
 * that speed to glide, and springs or clamps at the edges. Movements end in NotifyIfMoved, which
 * raises the value event if the anchored position differs from the one last announced.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ExceptionGuard.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

namespace {

// Lets the per-axis loops share one body: axis 0 is x, any other value is y. This overload returns
// a reference, so it can be assigned through.
float& At(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float At(const Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// How far a drag of `overStretching` past an edge moves the content: less
// and less the further it pulls, never more than the view's size.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0)
        return 0;
    // With a view of 100, a pull of 100 gives 1 - 1/1.55, about 0.35, so the content moves about
    // 35. The factor nears 1 for long pulls without reaching it.
    const float pull = 1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1);
    return pull * viewSize * (overStretching < 0 ? -1.0f : 1.0f);
}

// A critically damped spring from current toward target over about
// smoothTime seconds; velocity carries over between frames.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // The floor keeps omega finite when the smoothing time is 0.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * dt;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // True when the step has crossed the target, from either side. Landing on it with no speed
    // left prevents swinging back and forth.
    if ((target - current > 0) == (output > target)) {
        output = target;
        velocity = 0;
    }
    return output;
}

// The first enabled component that implements I, or null; an object inactive in the hierarchy
// counts as having none.
template <typename I>
I* FirstHandler(const engine::GameObject& object) {
    if (!object.ActiveInHierarchy())
        return nullptr;
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        Component& c = object.ComponentAt(i);
        if (c.IsEnabled())
            if (auto* handler = dynamic_cast<I*>(&c))
                return handler;
    }
    return nullptr;
}

}  // namespace

// The rate is the share of speed kept after one second, so a value above 1 would make the glide
// accelerate.
void ScrollRect::SetDecelerationRate(float rate) {
    m_decelerationRate = std::clamp(rate, 0.0f, 1.0f);
}

// The current position is recorded as already announced, so assigning content raises no event by
// itself, and the next speed measurement starts from here.
void ScrollRect::SetContent(RectTransform* content) {
    m_content = content;
    m_hasNotified = false;
    if (content) {
        m_prevPosition = content->AnchoredPosition();
        m_notifiedPosition = m_prevPosition;
        m_hasNotified = true;
    }
}

// Without a viewport the object's own rectangle is the view, so the object then needs a
// RectTransform.
RectTransform& ScrollRect::ViewRect() const {
    if (RectTransform* viewport = m_viewport.Get())
        return *viewport;
    return *GameObject().RectTransformOrNull();
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
    const engine::Rect r = ViewRect().Rect();
    return {r.Min(), r.Max()};
}

// The content's box in the view's local space, taken from its world corners so that scale and
// rotation count. Without content the result is a default box.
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
        // Content smaller than the view is treated as if it filled it, with the extra room split
        // by the pivot. For a view 100 high, content 60 high and pivot y 1, all 40 go below, so
        // short content rests at the top.
        if (excess > 0) {
            const float p = At(pivot, axis);
            At(b.min, axis) -= excess * p;
            At(b.max, axis) += excess * (1 - p);
        }
    }
    return b;
}

// The correction needed after a move by delta. With a view from 0 to 100 and content from -50 to
// 150, a delta of 70 puts the low edge at 20, so the offset is -20. Axes that are switched off,
// and unrestricted movement, give 0. Since ContentBounds is at least as large as the view, one
// edge at a time can be out of place.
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

// 0 when the low edges (left, bottom) meet, 1 when the high edges meet, and outside that range
// when pulled past an edge. A view from 0 to 100 over content from -50 to 150 hides 100 and gives
// 0.5.
float ScrollRect::NormalizedPositionOnAxis(int axis) const {
    if (!m_content)
        return 0;
    const Bounds view = ViewBounds();
    const Bounds content = ContentBounds();
    const float hidden = At(content.Size(), axis) - At(view.Size(), axis);
    // Nothing is hidden, so the division is avoided and the answer is one end or the other.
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
    // The inverse of NormalizedPositionOnAxis; value is not clamped. With view min 0 and 100
    // hidden, 0.25 wants the low edge at -25, so content now at -50 moves by +25.
    const float wantedMin = At(view.min, axis) - value * hidden;
    Vector2 position = content->AnchoredPosition();
    const float target = At(position, axis) + wantedMin - At(bounds.min, axis);
    if (target != At(position, axis)) {
        At(position, axis) = target;
        content->SetAnchoredPosition(position);
        // Otherwise a glide still under way would carry the content off the position just set.
        At(m_velocity, axis) = 0;
    }
}

Vector2 ScrollRect::NormalizedPosition() const {
    return {NormalizedPositionOnAxis(0), NormalizedPositionOnAxis(1)};
}

// The per-axis setter does not notify, so setting both axes raises one event at most.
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

// An axis that is switched off keeps its current coordinate, whatever the caller asks for.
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
    // Stored before Invoke, so a listener that sets the same position again does not trigger
    // another event.
    m_notifiedPosition = position;
    m_hasNotified = true;
    m_onValueChanged.Invoke(NormalizedPosition());
}

// Stops a glide at the press, before it is known whether a drag will follow.
void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    m_velocity = {};
}

// Starts at the parent, so this object cannot hand a drag to itself.
engine::GameObject* ScrollRect::DragHandlerAbove() const {
    for (engine::Transform* t = GameObject().Transform().Parent(); t; t = t->Parent()) {
        if (FirstHandler<IDragHandler>(t->GameObject()))
            return &t->GameObject();
    }
    return nullptr;
}

bool ScrollRect::PassDragToParent(PointerEventData& data) {
    if (engine::GameObject* above = DragHandlerAbove()) {
        engine::GameObject& object = *above;
        // Set before the handlers run: a parent ScrollRect may pass the drag further up in its own
        // OnBeginDrag, and a later assignment here would overwrite its choice. The new target has
        // not seen the start of this drag, so the two start calls are made for it below, in their
        // usual order.
        data.PointerDrag = &object;
        for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
            Component& c = object.ComponentAt(i);
            if (!c.IsEnabled())
                continue;
            if (auto* h = dynamic_cast<IInitializePotentialDragHandler*>(&c))
                ExceptionGuard::Run(c, "OnInitializePotentialDrag",
                                    [&] { h->OnInitializePotentialDrag(data); });
            if (auto* h = dynamic_cast<IBeginDragHandler*>(&c))
                ExceptionGuard::Run(c, "OnBeginDrag", [&] { h->OnBeginDrag(data); });
        }
        return true;
    }
    return false;
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    RectTransform* content = m_content.Get();
    if (!content || !IsEnabled())
        return;
    const Vector2 moved = data.Position - data.PressPosition;
    const bool mostlyHorizontal = std::fabs(moved.x) > std::fabs(moved.y);
    // Applies when exactly one axis scrolls and the drag runs mostly along the other. A horizontal
    // list dragged by (3, 10) hands over to its parent; if no ancestor takes drags, it keeps the
    // drag itself.
    if (m_horizontal != m_vertical && mostlyHorizontal != m_horizontal && PassDragToParent(data))
        return;
    const engine::Canvas* canvas = Canvas::Enclosing(GameObject());
    const Camera* camera = canvas ? canvas->EventCamera() : nullptr;
    const std::optional<Vector2> local =
        RectTransformUtility::ScreenPointToLocalPointInRectangle(ViewRect(), data.Position, camera);
    if (!local)
        return;
    // Both starts are kept for the whole drag. Leaving above without a local point keeps
    // m_dragging false, so OnDrag ignores the later moves.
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
    // Computed from the start rather than from the last frame, so corrections at an edge do not
    // add up and the content stays tied to the pointer.
    Vector2 position = m_contentStartPosition + (*local - m_pointerStartLocal);
    const Vector2 offset = CalculateOffset(position - content->AnchoredPosition());
    position += offset;
    // Adding the offset has put the content exactly on the edge; this lets part of the overshoot
    // back in. Pulled 20 too far in a view of 100, the offset is -20 and RubberDelta about -9.9,
    // so the content ends 9.9 past the edge.
    if (m_movementType == MovementType::Elastic) {
        const Vector2 viewSize = ViewBounds().Size();
        for (int axis = 0; axis < 2; ++axis) {
            if (At(offset, axis) != 0)
                At(position, axis) -= RubberDelta(At(offset, axis), At(viewSize, axis));
        }
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnScroll(PointerEventData& data) {
    RectTransform* content = m_content.Get();
    if (!content || !IsEnabled())
        return;
    // Wheel up (positive y) shows what lies above: the content moves down.
    Vector2 delta{-data.ScrollDelta.x, -data.ScrollDelta.y};
    // A view with one scrolling axis also accepts the wheel's other axis when that is the stronger
    // one. Here a ScrollDelta of (3, 0) becomes a delta of (0, 3); in the horizontal case (0, 1)
    // becomes (-1, 0).
    if (m_vertical && !m_horizontal) {
        if (std::fabs(delta.x) > std::fabs(delta.y))
            delta.y = -delta.x;
        delta.x = 0;
    } else if (m_horizontal && !m_vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x))
            delta.x = delta.y;
        delta.y = 0;
    }
    Vector2 position = content->AnchoredPosition() + delta * m_scrollSensitivity;
    // Other movement types may pass the edge here; with Elastic, LateUpdate then pulls the content
    // back.
    if (m_movementType == MovementType::Clamped)
        position += CalculateOffset(position - content->AnchoredPosition());
    StopMovement();
    SetContentAnchoredPosition(position);
}

// m_velocity is left as it is, because LateUpdate continues the movement from it.
void ScrollRect::OnEndDrag(PointerEventData&) {
    m_dragging = false;
}

// Moves made while disabled must not show up as a burst of speed in the first measurement.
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
    // Unscaled time keeps scrolling independent of the game's time scale.
    const float dt = Time::UnscaledDeltaTime();
    if (!m_dragging) {
        const Vector2 offset = CalculateOffset({});
        if (offset != Vector2{} || m_velocity != Vector2{}) {
            const Vector2 current = content->AnchoredPosition();
            Vector2 position = current;
            for (int axis = 0; axis < 2; ++axis) {
                float& speed = At(m_velocity, axis);
                // The spring takes precedence over inertia on an axis that is out of place, and
                // runs even with inertia off. It starts from the release speed and updates it.
                if (m_movementType == MovementType::Elastic && At(offset, axis) != 0 && dt > 0) {
                    At(position, axis) =
                        SmoothDamp(At(current, axis), At(current, axis) + At(offset, axis), speed,
                                   m_elasticity, dt);
                } else if (m_inertia && dt > 0) {
                    // Raising the rate to dt makes the slowdown independent of frame rate: at rate
                    // 0.135, a speed of 1000 is 135 after one second. Below 1 it is cut to 0,
                    // since the decay alone would take very long to end the movement.
                    speed *= std::pow(m_decelerationRate, dt);
                    if (std::fabs(speed) < 1)
                        speed = 0;
                    At(position, axis) += speed * dt;
                } else {
                    speed = 0;
                }
            }
            if (m_movementType == MovementType::Clamped) {
                // Takes back the part of this frame's step that went past an edge, and stops that
                // axis so it does not keep pushing against it.
                const Vector2 clamp = CalculateOffset(position - current);
                position += clamp;
                for (int axis = 0; axis < 2; ++axis) {
                    if (At(clamp, axis) != 0)
                        At(m_velocity, axis) = 0;
                }
            }
            SetContentAnchoredPosition(position);
        }
    } else if (dt > 0) {
        // Moving 10 units in a frame of 0.02 s gives 500 units per second. A frame with dt 0 is
        // skipped, which avoids the division and keeps the last speed.
        m_velocity = (content->AnchoredPosition() - m_prevPosition) * (1 / dt);
    }
    // Has to follow the speed measurement, which needs last frame's position. The call after it
    // also announces moves made directly on the content's transform.
    m_prevPosition = content->AnchoredPosition();
    NotifyIfMoved();
}

}  // namespace engine
