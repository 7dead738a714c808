/*
 * Records where a press began and compares it with the release to tell a tap from a scroll.
 */
#include "platform/widgets/PointerUpDownScrollHandler.h"

#include "engine/input/Input.h"
#include "engine/ui/PointerEventData.h"

namespace {

engine::Vector3 FirstTouchPosition(const engine::PointerEventData& data) {
    const engine::Vector2 at =
        engine::Input::TouchCount() > 0 ? engine::Input::GetTouch(0).Position : data.Position;
    return {at.x, at.y, 0};
}

}  // namespace

void PointerUpDownScrollHandler::OnPointerDown(engine::PointerEventData& data) {
    _downPosition = FirstTouchPosition(data);
    m_onPressStart.Invoke();
}

void PointerUpDownScrollHandler::OnPointerUp(engine::PointerEventData& data) {
    const engine::Vector3 up = FirstTouchPosition(data);
    // The limit itself is excluded: with 1, a move of 0.5 ends the press and a move of 1 does not.
    if ((up - _downPosition).Magnitude() < _minDragDistance)
        m_onPressEnd.Invoke();
}
