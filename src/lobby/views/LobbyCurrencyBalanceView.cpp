/*
 * Adds a lobby state condition and an update sound to the base currency view. Both overrides still
 * call the base, so its rule and its animation remain in force.
 */
#include "lobby/views/LobbyCurrencyBalanceView.h"

#include "platform/audio/QuarloAudioController.h"
#include "platform/common/GeneralUtilities.h"
#include "platform/locator/QO.h"

bool LobbyCurrencyBalanceView::ShouldShowLastBalance() {
    const bool show = CurrencyBalanceView::ShouldShowLastBalance();
    // The override can narrow the base rule but not widen it: a false from the base stays false in
    // the chosen state.
    if (_overrideShouldShowLastBalance)
        return show && LobbyManager::State() == _lobbyManagerState;
    return show;
}

void LobbyCurrencyBalanceView::PlayUpdateAnimation(int64_t lastSeenBalance,
                                                   int64_t currentBalance) {
    if (!GeneralUtilities::IsEmptyOrWhiteSpace(_audioClipOnUpdateByAnimation))
        if (QuarloAudioController* audio = QO::C().Audio())
            audio->PlaySound(_audioClipOnUpdateByAnimation, false);
    CurrencyBalanceView::PlayUpdateAnimation(lastSeenBalance, currentBalance);
}
