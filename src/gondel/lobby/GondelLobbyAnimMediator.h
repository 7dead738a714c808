#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "gondel/lobby/ILobbyAnimation.h"

class LobbyAnimationController;

// Passes the lobby's entry and exit animations on to the widgets on its own
// object. Widgets add their handlers to OnLobbyUIEnter/OnLobbyUIExit when
// they are created; the handlers held when the mediator starts are the ones
// passed on, until it is destroyed. Main thread only.
class GondelLobbyAnimMediator : public engine::Component, public ILobbyAnimation {
public:
    Action& OnLobbyUIEnter() override { return m_onEnter; }
    Action& OnLobbyUIExit() override { return m_onExit; }
    // The lobby's entry animation is the last one played.
    bool IsLobbyShown() const override;

protected:
    void Start() override;
    void Destroyed() override;

private:
    engine::Ref<LobbyAnimationController> _lobbyAnimationController;
    Action m_onEnter;
    Action m_onExit;
    engine::ScopedSubscription m_enter;
    engine::ScopedSubscription m_exit;
};
