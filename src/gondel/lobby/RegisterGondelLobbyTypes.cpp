/*
 * Ties the names used in the Lobby scene's data to C++ components, their fields and the methods
 * that can be called by name. Control runs straight through: the same registry is handed to the
 * helper of each feature area, while the lobby's own components are bound here by chaining onto
 * what each registration returns. Two steps reach beyond that registry: the tab statuses go to
 * TabStatusManager, and the end-game hooks are installed last. The strings are a contract with the
 * scene data, so a C++ rename must leave them as they are.
 */
#include "gondel/lobby/RegisterGondelLobbyTypes.h"

#include "battlepass/views/BattlePassLobbyPanelFields.h"
#include "cardgame/services/AssetsService.h"
#include "engine/data/Types.h"
#include "gondel/lobby/DestroyOnRun.h"
#include "gondel/lobby/GondelBattlePassLobbyPanelView.h"
#include "gondel/lobby/GondelLobbyAnimMediator.h"
#include "gondel/lobby/GondelLobbyManager.h"
#include "gondel/lobby/GondelZadadazuvBuyPageView.h"
#include "gondel/lobby/LobbyService.h"
#include "gondel/lobby/StartupScreenView.h"
#include "gondel/lobby/boosters/RegisterBoosterBarTypes.h"
#include "gondel/lobby/boosters/RegisterBoosterButtonTypes.h"
#include "gondel/lobby/boosters/RegisterInGameBoosterTypes.h"
#include "gondel/lobby/boosters/RegisterReviveScreenTypes.h"
#include "gondel/lobby/comets/RegisterGondelCometTypes.h"
#include "gondel/lobby/journey/RegisterAntTrailTypes.h"
#include "gondel/lobby/journey/RegisterPlayerJourneyTypes.h"
#include "gondel/lobby/manager/FakeLeaderboardTabStatus.h"
#include "gondel/lobby/manager/GondelLobbyTabScreen.h"
#include "gondel/lobby/manager/GondelMissionsTabStatus.h"
#include "gondel/lobby/pregame/RegisterPreGamePanelTypes.h"
#include "gondel/lobby/pregame/RegisterPreGamePopupTypes.h"
#include "gondel/lobby/root/GondelEndGameHooks.h"
#include "gondel/lobby/root/GondelIMS.h"
#include "gondel/lobby/root/GondelManager.h"
#include "gondel/lobby/root/GondelNotifications.h"
#include "lobby/tabs/TabStatusManager.h"
#include "purchasing/views/RegisterPurchasingViewTypes.h"

#ifdef GONDEL_DEV_TOOLS
#include "engine/ui/InputField.h"
#include "gondel/lobby/cheats/GondelBPCheatsView.h"
#include "gondel/lobby/cheats/GondelMomentumLobbyCheatsView.h"
#endif

void RegisterGondelLobbyTypes(engine::Types& types) {
    // The component publishes itself in Created without help from this table; the field entry is
    // what lets the scene supply the asset service that views then read through it.
    types.Component<LobbyService>("LobbyService")
        .Field("AssetsService", &LobbyService::AssetsService);
    types.Component<DestroyOnRun>("DestroyOnRun");
    types.Component<GondelLobbyAnimMediator>("GondelLobbyAnimMediator");
    // The Lobby scene's manager, with the platform manager's fields.
    RegisterGondelCometTypes(types);
    // The key is the scene's name and need not equal the member's: "_raycastBlocker" fills
    // raycastBlocker and "_tabsLoadingTimeout" fills tabsLoadingTimeout, both without the
    // underscore. Changing a key to match its member would cut the link to the stored value.
    types.Component<GondelLobbyManager>("GondelLobbyManager")
        .Field("_raycastBlocker", &GondelLobbyManager::raycastBlocker)
        .Field("_tabsLoadingTimeout", &GondelLobbyManager::tabsLoadingTimeout)
        .Field("_gameFeaturesMap", &GondelLobbyManager::_gameFeaturesMap)
        .Field("_gondelCometGoodsConfigMap", &GondelLobbyManager::_gondelCometGoodsConfigMap)
        .Field("_delayUntilStartComets", &GondelLobbyManager::_delayUntilStartComets)
        .Field("_cometStartPos", &GondelLobbyManager::_cometStartPos)
        .Field("_cometTemplates", &GondelLobbyManager::_cometTemplates);
    // The click handler is bound by name so that the scene's button can reach it. The wait before
    // the button appears is not registered, so the scene cannot tune it.
    types.Component<StartupScreenView>("StartupScreenView")
        .Field("_supportButton", &StartupScreenView::_supportButton)
        .Method("SupportButtonClicked", &StartupScreenView::SupportButtonClicked);
    RegisterBoosterButtonTypes(types);
    RegisterInGameBoosterTypes(types);
    RegisterBoosterBarTypes(types);
    types.Component<GondelManager>("GondelManager");
    types.Component<GondelIMS>("GondelIMS").Field("tabsPanelView", &GondelIMS::tabsPanelView);
    types.Component<GondelNotifications>("GondelNotifications");
    RegisterPreGamePanelTypes(types);
    // The last two keys say "PanelHolder" in the singular, while the buy page below uses
    // "PanelsHolder" for the same roles, and the crafting token key has "Economy" in it only here.
    // The two sets are separate names, so neither can be copied over the other.
    types.Component<GondelLobbyTabScreen>("GondelLobbyTabScreen")
        .Field("_legacyBalancePanelsHolder", &GondelLobbyTabScreen::_legacyBalancePanelsHolder)
        .Field("_gemsEconomyBalancePanelsHolder",
               &GondelLobbyTabScreen::_gemsEconomyBalancePanelsHolder)
        .Field("_coinsEconomyBalancePanelHolder",
               &GondelLobbyTabScreen::_coinsEconomyBalancePanelHolder)
        .Field("_craftingTokenEconomyBalancePanelHolder",
               &GondelLobbyTabScreen::_craftingTokenEconomyBalancePanelHolder);
    // The game's statuses come first in the tab registry, whenever the
    // platform's are named.
    TabStatusManager::RegisterStatus<FakeLeaderboardTabStatus>(TabStatusManager::Tier::Game);
    TabStatusManager::RegisterStatus<GondelMissionsTabStatus>(TabStatusManager::Tier::Game);
    RegisterReviveScreenTypes(types);
    RegisterAntTrailTypes(types);
    RegisterPlayerJourneyTypes(types);
    RegisterPreGamePopupTypes(types);
    using BuyPageView = GondelZadadazuvBuyPageView;
    // The helper is instantiated with the game's class, so the page is created as that class and
    // its Start override runs. Its result is chained further to add the four holders, which the
    // platform page does not have.
    RegisterBuyPageView<BuyPageView>(types, "GondelZadadazuvBuyPageView")
        .Field("_legacyBalancePanelsHolder", &BuyPageView::_legacyBalancePanelsHolder)
        .Field("_gemsEconomyBalancePanelsHolder", &BuyPageView::_gemsEconomyBalancePanelsHolder)
        .Field("_coinsEconomyBalancePanelsHolder", &BuyPageView::_coinsEconomyBalancePanelsHolder)
        .Field("_craftingTokenBalancePanelsHolder",
               &BuyPageView::_craftingTokenBalancePanelsHolder);
    // The battle pass panel of the lobby.
    using PassPanel = GondelBattlePassLobbyPanelView;
    // Kept in a variable because the shared helper takes the registration as an argument; the
    // game's two extra methods are then chained onto what the helper returns.
    auto passPanel = types.Component<PassPanel>("GondelBattlePassLobbyPanelView");
    BattlePassLobbyPanelFields<PassPanel>(passPanel)
        .Method("PlayPanelAnimationAfterComet", &PassPanel::PlayPanelAnimationAfterComet)
        .Method("GondelInitSecondPhaseAnimation", &PassPanel::GondelInitSecondPhaseAnimation);
#ifdef GONDEL_DEV_TOOLS
    // The lobby cheats' panels of the side menu's cheats entry.
    types.Component<GondelBPCheatsView>("GondelBPCheatsView")
        .Method("TryRestoreBattlePassPlan", &GondelBPCheatsView::TryRestoreBattlePassPlan);
    // Exists only in builds with GONDEL_DEV_TOOLS, as do the includes it relies on; both blocks
    // have to stay under the same macro.
    types.Component<GondelMomentumLobbyCheatsView>("GondelMomentumLobbyCheatsView")
        .Field("_inputSetMomentum", &GondelMomentumLobbyCheatsView::_inputSetMomentum)
        .Method("SetMomentumWinStreak", &GondelMomentumLobbyCheatsView::SetMomentumWinStreak);
#endif
    // Placed after the #endif, so the hooks are installed with or without the dev tools.
    GondelEndGameHooks::Install();
}
