#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
}
class IQuarloPopupRef;

// The content of a popup whose one control closes it: the opener shows the
// popup, then hands the popup's handle to Initialize on the shown content.
// The button is bound in code, since the host may show a copy of the
// content; a template's own click bindings stay.
class PopupWithCloseButton : public engine::Component {
public:
    // Template field; may be unset (then nothing closes the popup from here).
    engine::Ref<engine::Button> closeButton;

    // Makes closeButton close the popup through selfRef (through its
    // double-click protection, every other runtime listener removed). A
    // handle that is gone by the press closes nothing.
    virtual void Initialize(IQuarloPopupRef* selfRef);

    // Resets the button's click handling (its double-click protection, every
    // other runtime listener removed) to: beforeClose when set, then Close on
    // selfRef while the popup lives. A null button binds nothing.
    static void BindClose(engine::Button* button, IQuarloPopupRef* selfRef,
                          std::function<void()> beforeClose = {});
};
