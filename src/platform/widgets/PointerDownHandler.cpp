/*
 * Turns a pointer press into an event, ignoring the pointer data.
 */
#include "platform/widgets/PointerDownHandler.h"

void PointerDownHandler::OnPointerDown(engine::PointerEventData&) {
    m_onPress.Invoke();
}
