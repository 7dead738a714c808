/*
 * Raises an event on pointer release; press and drag are accepted with empty bodies.
 */
#include "platform/widgets/PointerUpHandler.h"

void PointerUpHandler::OnPointerDown(engine::PointerEventData&) {}

void PointerUpHandler::OnPointerUp(engine::PointerEventData&) {
    m_onUp.Invoke();
}

void PointerUpHandler::OnDrag(engine::PointerEventData&) {}
