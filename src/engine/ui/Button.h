#pragma once

#include "engine/events/UiEvent.h"
#include "engine/ui/Selectable.h"

namespace engine {

// A selectable that raises OnClick when clicked: by a pointer released over
// it after a press on it (see EventSystem), or by Click(). Nothing happens
// unless it is interactable (a non-interactable button still swallows the
// pointer's click).
class Button : public Selectable, public IPointerClickHandler {
public:
    UiEvent<>& OnClick() { return m_onClick; }

    // Raises OnClick when the button is interactable; returns whether it did.
    bool Click();

    void OnPointerClick(PointerEventData& data) override;

private:
    UiEvent<> m_onClick;
};

}  // namespace engine
