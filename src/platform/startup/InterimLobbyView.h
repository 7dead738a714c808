#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/ui/Text.h"

// The Lobby's stand-in screen until the platform's lobby arrives: the signed-
// in player's nickname and coins, from the login answer (empty without a
// user), and whether the game server's socket is linked ("Connected" or "Not
// connected"). It connects the socket when it starts and follows its
// connection changes.
//
// The texts are set in the scene; a missing one is left alone. Main thread
// only.
class InterimLobbyView : public engine::Component {
public:
    static constexpr const char* CONNECTED = "Connected";
    static constexpr const char* NOT_CONNECTED = "Not connected";

    engine::Ref<engine::Text> nicknameText;
    engine::Ref<engine::Text> coinsText;
    engine::Ref<engine::Text> connectionText;

    // Fills the nickname and coins from the signed-in user.
    void ShowUser();
    void ShowConnection(bool connected);

protected:
    void Start() override;
    void Destroyed() override;

private:
    engine::ScopedSubscription m_connection;
};
