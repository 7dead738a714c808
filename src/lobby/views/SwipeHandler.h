#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/events/Event.h"
#include "engine/ui/EventHandlers.h"

// Tells whoever listens that the player swiped an object sideways: at the end
// of a drag on it that went mostly horizontally, OnSwipe (one event for
// every handler; each world has its own) is raised with RIGHT or LEFT. A
// mostly vertical drag, or one of at most 1e-5 pixels, raises nothing. The
// how-to-play popups turn their pages on it. Main thread only.
class SwipeHandler : public engine::Component,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler {
public:
    enum class swipeDirections : int32_t { RIGHT = 0, LEFT = 1, UP = 2, DOWN = 3 };

    static engine::Event<swipeDirections>& OnSwipe();

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    // RIGHT or LEFT by the sign of x when |x| exceeds |y|, else UP or DOWN by
    // the sign of y.
    static swipeDirections GetDragDirection(engine::Vector2 dragVector);
};
