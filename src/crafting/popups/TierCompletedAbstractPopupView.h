#pragma once

#include "engine/core/Component.h"

class IQuarloPopupRef;
class QuarloCraftingController;

// The component of the crafting jackpot popups (tier completed, jackpot at
// assignment): the content container hands out their templates only when
// the root carries one, and the controller, once the popup is shown, finds
// it in the popup, gives it the controller and then the popup's handle,
// through which the popup later closes itself. Main thread only.
class TierCompletedAbstractPopupView : public engine::Component {
public:
    // The popup is shown: keep the handle (it stays valid while the popup
    // lives).
    virtual void Initialize(IQuarloPopupRef* popupRef) = 0;
    // Stores the controller in _controller; called before Initialize.
    virtual void SetCraftingController(QuarloCraftingController* controller) {
        _controller = controller;
    }

protected:
    // The controller that showed the popup (the process-wide instance), or
    // null before SetCraftingController.
    QuarloCraftingController* _controller = nullptr;
};
