/*
 * Chooses a balance panel once at Start: the economy is read from the game root, and
 * ShowBalancePanels compares it with the four types in turn. That rule is static and takes plain
 * pointers, so it needs no tab screen to be used.
 */
#include "gondel/lobby/manager/GondelLobbyTabScreen.h"

#include "gondel/lobby/root/GondelManager.h"

void GondelLobbyTabScreen::Start() {
    SetCurrencyPanels();
}

void GondelLobbyTabScreen::SetCurrencyPanels() {
    const GondelManager* root = GondelManager::Instance();
    const EconomyType economy =
        root != nullptr ? root->CurrentEconomyType() : EconomyType::EnergyEconomy;
    ShowBalancePanels(economy, _legacyBalancePanelsHolder.Get(),
                      _gemsEconomyBalancePanelsHolder.Get(), _coinsEconomyBalancePanelHolder.Get(),
                      _craftingTokenEconomyBalancePanelHolder.Get());
}

void GondelLobbyTabScreen::ShowBalancePanels(EconomyType economy, engine::GameObject* legacy,
                                             engine::GameObject* gems, engine::GameObject* coins,
                                             engine::GameObject* craftingToken) {
    const auto show = [](engine::GameObject* holder, bool shown) {
        if (holder != nullptr)
            holder->SetActive(shown);
    };
    // Each holder is switched either way, so a panel left active in the scene is hidden too:
    // GemsEconomy gives false, true, false, false.
    show(legacy, economy == EconomyType::EnergyEconomy);
    show(gems, economy == EconomyType::GemsEconomy);
    show(coins, economy == EconomyType::CoinsEconomy);
    show(craftingToken, economy == EconomyType::CraftingTokenEconomy);
}
