/*
 * Turns the end of a drag into a left or right swipe. Only the straight line from press to release
 * counts, so the begin and move handlers are empty and detours on the way have no effect.
 */
#include "lobby/views/SwipeHandler.h"

#include <cmath>

#include "engine/core/WorldScoped.h"
#include "engine/ui/PointerEventData.h"

namespace {

constexpr float MIN_DRAG_LENGTH = 1e-5f;

}  // namespace

engine::Event<SwipeHandler::swipeDirections>& SwipeHandler::OnSwipe() {
    return engine::WorldScoped<engine::Event<swipeDirections>, SwipeHandler>::GetOrCreate();
}

void SwipeHandler::OnBeginDrag(engine::PointerEventData&) {}

void SwipeHandler::OnDrag(engine::PointerEventData&) {}

void SwipeHandler::OnEndDrag(engine::PointerEventData& eventData) {
    const engine::Vector2 moved = eventData.Position - eventData.PressPosition;
    const float length = std::sqrt(moved.x * moved.x + moved.y * moved.y);
    // Also guards the divisions below, where a length of zero would give NaN.
    if (length <= MIN_DRAG_LENGTH)
        return;
    const engine::Vector2 direction{moved.x / length, moved.y / length};
    // A tie counts as vertical: a move of (30, 30) raises nothing, while (-40, 10) raises LEFT.
    if (std::fabs(direction.x) <= std::fabs(direction.y))
        return;
    OnSwipe().Invoke(direction.x > 0 ? swipeDirections::RIGHT : swipeDirections::LEFT);
}

SwipeHandler::swipeDirections SwipeHandler::GetDragDirection(engine::Vector2 dragVector) {
    if (std::fabs(dragVector.x) > std::fabs(dragVector.y))
        return dragVector.x > 0 ? swipeDirections::RIGHT : swipeDirections::LEFT;
    // Ties land here too, and a zero vector gives DOWN.
    return dragVector.y > 0 ? swipeDirections::UP : swipeDirections::DOWN;
}
