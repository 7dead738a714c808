/*
 * Rules out the last balance in PostLogin; other states use the inherited rule.
 */
#include "lobby/views/LobbyEnergyBalanceView.h"

bool LobbyEnergyBalanceView::ShouldShowLastBalance() {
    if (LobbyManager::State() == LobbyManagerState::PostLogin)
        return false;
    return LobbyCurrencyBalanceView::ShouldShowLastBalance();
}
