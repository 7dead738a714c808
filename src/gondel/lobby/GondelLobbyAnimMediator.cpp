/*
 * Links the lobby's shared animation events to the handlers gathered on this object: Start
 * subscribes them through scoped subscriptions, and Destroyed resets both so that neither event
 * calls handlers of an object being destroyed.
 */
#include "gondel/lobby/GondelLobbyAnimMediator.h"

#include "lobby/manager/LobbyAnimationController.h"

bool GondelLobbyAnimMediator::IsLobbyShown() const {
    return _lobbyAnimationController != nullptr && _lobbyAnimationController->LobbyShown();
}

void GondelLobbyAnimMediator::Start() {
    _lobbyAnimationController = LobbyAnimationController::Instance();
    // The handlers held now are copied: later additions are not passed on.
    if (m_onEnter)
        m_enter = LobbyAnimationController::OnLobbyAnimEnter().AddScoped(m_onEnter);
    if (m_onExit)
        m_exit = LobbyAnimationController::OnLobbyAnimExit().AddScoped(m_onExit);
}

void GondelLobbyAnimMediator::Destroyed() {
    m_enter.Reset();
    m_exit.Reset();
}
