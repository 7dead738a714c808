/*
 * Runs the base page's start first, then picks the balance panels from the economy current at that
 * moment; a later change needs another SetBalanceView call.
 */
#include "gondel/lobby/GondelZadadazuvBuyPageView.h"

#include "gondel/lobby/manager/GondelLobbyTabScreen.h"
#include "gondel/lobby/root/GondelManager.h"

void GondelZadadazuvBuyPageView::Start() {
    ZadadazuvBuyPageView::Start();
    SetBalanceView();
}

void GondelZadadazuvBuyPageView::SetBalanceView() {
    const GondelManager* root = GondelManager::Instance();
    // Without a GondelManager the page falls back to the energy economy.
    const EconomyType economy =
        root != nullptr ? root->CurrentEconomyType() : EconomyType::EnergyEconomy;
    GondelLobbyTabScreen::ShowBalancePanels(
        economy, _legacyBalancePanelsHolder.Get(), _gemsEconomyBalancePanelsHolder.Get(),
        _coinsEconomyBalancePanelsHolder.Get(), _craftingTokenBalancePanelsHolder.Get());
}
