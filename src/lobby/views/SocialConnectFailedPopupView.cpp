/*
 * Binds the close button so that leaving the failure message leads back to the connect popup.
 */
#include "lobby/views/SocialConnectFailedPopupView.h"

#include "engine/tasks/Forget.h"
#include "engine/ui/Button.h"
#include "lobby/views/LobbySocialController.h"
#include "platform/widgets/ButtonDoubleClickProtection.h"
#include "platform/widgets/ButtonUtils.h"

void SocialConnectFailedPopupView::Start() {
    PopupView::Start();
    if (!_closeButton)
        return;
    auto& protection = ButtonUtils::GetButtonDoubleClickProtection(*_closeButton);
    // Earlier actions are dropped so that one press asks for the connect popup once.
    protection.RemoveAllOtherListeners();
    protection.AddButtonClickedAction([this] { CloseButtonPressed(); });
}

void SocialConnectFailedPopupView::CloseButtonPressed() {
    // The handler does not wait for the popup to open.
    engine::Forget(LobbySocialController::Instance().ShowSocialConnectPopup(true),
                   "SocialConnectFailedPopupView.CloseButtonPressed");
}
