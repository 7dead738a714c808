/*
 * Binds a button's tap to the social controller's connect popup. Start must have found a button
 * first; after that a tap starts the popup flow and returns at once.
 */
#include "lobby/views/OpenSocialConnectButtonView.h"

#include "engine/core/GameObject.h"
#include "engine/tasks/Forget.h"
#include "engine/ui/Button.h"
#include "lobby/views/LobbySocialController.h"
#include "platform/widgets/ButtonDoubleClickProtection.h"
#include "platform/widgets/ButtonUtils.h"

void OpenSocialConnectButtonView::Start() {
    // A button set in the template wins over the one on the object.
    if (!_button)
        _button = GameObject().GetComponent<engine::Button>();
    if (!_button)
        return;
    ButtonDoubleClickProtection& protection = ButtonUtils::GetButtonDoubleClickProtection(*_button);
    protection.RemoveAllOtherListeners();
    protection.AddButtonClickedAction([this] { OpenSocialConnectPopup(); });
}

void OpenSocialConnectButtonView::OpenSocialConnectPopup() {
    engine::Forget(LobbySocialController::Instance().ShowSocialConnectPopup(false),
                   "OpenSocialConnectButtonView.OpenSocialConnectPopup");
}
