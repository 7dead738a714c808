#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/events/UiEvent.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class RectTransform;

// A viewport onto a larger Content rectangle that the pointer drags along
// the enabled axes. Content is normally a child of Viewport (the scroll
// rect's own rectangle when no viewport is set).
//
// Clamped movement keeps the content covering the viewport (content smaller
// than the viewport sits at its pivot side); Unrestricted lets it go
// anywhere; Elastic lets a drag pull the content past its edges against a
// rubber band, and springs it back (over about Elasticity seconds) once the
// drag ends. With Inertia the content keeps moving after a drag at the
// speed it had, slowing by DecelerationRate (the share of speed left after
// one second) until it is under 1 unit per second. Velocity is the content's
// speed (UI units per second of unscaled time).
//
// NormalizedPosition runs 0..1 on each axis over the hidden part of the
// content: x 0 shows its left edge, y 0 its bottom and y 1 its top.
// OnValueChanged is raised with the normalised position on every change of
// the content's position: by a drag or a setter at once, by anything else
// (a tween) in LateUpdate.
//
// It is a drag handler: a drag that starts on a child without drag handlers
// moves the content, and takes the press from that child (no click). A drag
// that begins mostly along an axis this view does not scroll is handed to
// the nearest drag handler above it (a horizontal pager around a vertical
// list; DragHandlerAbove), which then gets the whole drag. The mouse wheel scrolls it by
// ScrollSensitivity units per wheel unit.
class ScrollRect : public Component,
                   public IScrollHandler,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    // Not owned.
    RectTransform* Content() const { return m_content.Get(); }
    void SetContent(RectTransform* content);
    RectTransform* Viewport() const { return m_viewport.Get(); }
    void SetViewport(RectTransform* viewport) { m_viewport = viewport; }
    bool Horizontal() const { return m_horizontal; }
    void SetHorizontal(bool value) { m_horizontal = value; }
    bool Vertical() const { return m_vertical; }
    void SetVertical(bool value) { m_vertical = value; }
    // (Named GetMovementType because MovementType is the enum.)
    MovementType GetMovementType() const { return m_movementType; }
    void SetMovementType(MovementType type) { m_movementType = type; }
    float Elasticity() const { return m_elasticity; }
    void SetElasticity(float seconds) { m_elasticity = seconds < 0 ? 0 : seconds; }
    bool Inertia() const { return m_inertia; }
    void SetInertia(bool value) { m_inertia = value; }
    float DecelerationRate() const { return m_decelerationRate; }
    void SetDecelerationRate(float rate);
    float ScrollSensitivity() const { return m_scrollSensitivity; }
    void SetScrollSensitivity(float value) { m_scrollSensitivity = value; }

    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    float HorizontalNormalizedPosition() const { return NormalizedPositionOnAxis(0); }
    void SetHorizontalNormalizedPosition(float value);
    float VerticalNormalizedPosition() const { return NormalizedPositionOnAxis(1); }
    void SetVerticalNormalizedPosition(float value);

    Vector2 Velocity() const { return m_velocity; }
    void SetVelocity(Vector2 velocity) { m_velocity = velocity; }
    void StopMovement() { m_velocity = {}; }
    bool IsDragging() const { return m_dragging; }

    UiEvent<Vector2>& OnValueChanged() { return m_onValueChanged; }

    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnScroll(PointerEventData& data) override;

protected:
    // Where a drag this view does not use goes: the nearest object above it
    // with a drag handler, or null for none. A nested view overrides it to
    // name its outer view.
    virtual engine::GameObject* DragHandlerAbove() const;

    void Enabled() override;
    void Disabled() override;
    void LateUpdate() override;

private:
    struct Bounds {
        Vector2 min;
        Vector2 max;
        Vector2 Size() const { return max - min; }
    };

    RectTransform& ViewRect() const;
    Bounds ViewBounds() const;
    // The content's bounds in viewport space, widened to the view's size
    // around its pivot when smaller.
    Bounds ContentBounds() const;
    // The move that brings the content back inside after it moves by delta.
    Vector2 CalculateOffset(Vector2 delta) const;
    float NormalizedPositionOnAxis(int axis) const;
    // Moves the content without raising OnValueChanged.
    void SetNormalizedPositionOnAxis(float value, int axis);
    void SetContentAnchoredPosition(Vector2 position);
    void NotifyIfMoved();
    // Hands the drag to the nearest drag handler above; false when none.
    bool PassDragToParent(PointerEventData& data);

    Ref<RectTransform> m_content;
    Ref<RectTransform> m_viewport;
    bool m_horizontal = true;
    bool m_vertical = true;
    MovementType m_movementType = MovementType::Clamped;
    float m_elasticity = 0.1f;
    bool m_inertia = true;
    float m_decelerationRate = 0.135f;
    float m_scrollSensitivity = 1;
    Vector2 m_velocity;
    bool m_dragging = false;
    Vector2 m_pointerStartLocal;
    Vector2 m_contentStartPosition;
    Vector2 m_prevPosition;
    Vector2 m_notifiedPosition;
    bool m_hasNotified = false;
    UiEvent<Vector2> m_onValueChanged;
};

}  // namespace engine
