/*
 * Binds buttons so that a press runs an optional action and then closes the popup.
 */
#include "missions/popups/PopupWithCloseButton.h"

#include <utility>

#include "engine/ui/Button.h"
#include "platform/contract/IQuarloPopupRef.h"
#include "platform/widgets/ButtonDoubleClickProtection.h"
#include "platform/widgets/ButtonUtils.h"

void PopupWithCloseButton::Initialize(IQuarloPopupRef* selfRef) {
    BindClose(closeButton.Get(), selfRef);
}

void PopupWithCloseButton::BindClose(engine::Button* button, IQuarloPopupRef* selfRef,
                                     std::function<void()> beforeClose) {
    if (button == nullptr)
        return;
    ButtonDoubleClickProtection& protection = ButtonUtils::GetButtonDoubleClickProtection(*button);
    // Clearing first keeps repeated binding from stacking up close actions.
    protection.RemoveAllOtherListeners();
    protection.AddButtonClickedAction(
        [popup = engine::Ref<IQuarloPopupRef>(selfRef), beforeClose = std::move(beforeClose)] {
            // Runs before Close, so a decision made here is set before closing can destroy the
            // popup. It runs even when the handle is gone.
            if (beforeClose)
                beforeClose();
            if (IQuarloPopupRef* shown = popup.Get())
                shown->Close();
        });
}
