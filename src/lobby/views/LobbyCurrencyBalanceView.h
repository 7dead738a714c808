#pragma once

#include <cstdint>
#include <string>

#include "lobby/LobbyManager.h"
#include "platform/widgets/CurrencyBalanceView.h"

// The lobby's currency view: it may allow the last seen balance only in one
// lobby state, and plays a sound when a balance roll starts.
class LobbyCurrencyBalanceView : public CurrencyBalanceView {
public:
    // The base rule; with _overrideShouldShowLastBalance also only while
    // LobbyManager::State() is _lobbyManagerState.
    bool ShouldShowLastBalance() override;
    // Plays _audioClipOnUpdateByAnimation once (when set), then the roll.
    void PlayUpdateAnimation(int64_t lastSeenBalance, int64_t currentBalance) override;

    LobbyManagerState _lobbyManagerState = LobbyManagerState::ReturnToLobby;
    std::string _audioClipOnUpdateByAnimation;
    bool _overrideShouldShowLastBalance = false;
};
