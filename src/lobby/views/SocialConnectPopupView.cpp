/*
 * Sets up the connect popup in Start: binds the close button, then passes the template's three
 * button lists to the static helpers of SocialConnectButtonView.
 */
#include "lobby/views/SocialConnectPopupView.h"

#include "engine/ui/Button.h"
#include "platform/widgets/ButtonDoubleClickProtection.h"
#include "platform/widgets/ButtonUtils.h"

void SocialConnectPopupView::Start() {
    PopupView::Start();
    if (_closeButton) {
        auto& protection = ButtonUtils::GetButtonDoubleClickProtection(*_closeButton);
        protection.RemoveAllOtherListeners();
        protection.AddButtonClickedAction([this] { CloseButtonPressed(); });
    }
    // Initialising a button also arms the flag shared by them all, so the popup accepts a click
    // from here on.
    InitializeButtons(_generalButtons);
    InitializeButtons(_androidOnlyButtons);
    DisableButtons(_iosOnlyButtons);
}

void SocialConnectPopupView::InitializeButtons(const SocialConnectButtonView::List& list) {
    SocialConnectButtonView::InitializeAll(list);
}

void SocialConnectPopupView::DisableButtons(const SocialConnectButtonView::List& list) {
    SocialConnectButtonView::DisableAll(list);
}
