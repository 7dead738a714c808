/*
 * Forwards the button's click to the lobby user data controller.
 */
#include "lobby/views/LobbyAvatarPanel.h"

#include "lobby/views/LobbyUserDataController.h"

void LobbyAvatarPanel::OnButtonClick() {
    LobbyUserDataController::Instance().AvatarClicked();
}
