/*
 * Raises the click event only while the button is interactable, whether a pointer or code clicks
 * it.
 */
#include "engine/ui/Button.h"

namespace engine {

bool Button::Click() {
    if (!IsInteractable())
        return false;
    m_onClick.Invoke();
    return true;
}

void Button::OnPointerClick(PointerEventData&) {
    Click();
}

}  // namespace engine
