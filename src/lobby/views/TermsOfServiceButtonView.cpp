/*
 * Binds a click on the button to the support popup's terms-of-service opening, by way of the
 * button's double-click protection.
 */
#include "lobby/views/TermsOfServiceButtonView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "lobby/views/SupportPopupView.h"
#include "platform/widgets/ButtonDoubleClickProtection.h"
#include "platform/widgets/ButtonUtils.h"

void TermsOfServiceButtonView::Start() {
    if (!_button)
        _button = GameObject().GetComponent<engine::Button>();
    // Without a template button or one on the object, no click is bound.
    if (!_button)
        return;
    ButtonDoubleClickProtection& protection = ButtonUtils::GetButtonDoubleClickProtection(*_button);
    protection.RemoveAllOtherListeners();
    protection.AddButtonClickedAction([this] { RedirectToTermsOfService(); });
}

void TermsOfServiceButtonView::RedirectToTermsOfService() {
    SupportPopupView::OpenTermsOfService();
}
