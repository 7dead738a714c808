/*
 * Binds the lobby's component types to the names by which scene and template data refer to them,
 * and registers two connector factories under their own names.
 */
#include "lobby/manager/RegisterLobbyManagerTypes.h"

#include <memory>

#include "battlepass/views/BattlePassLobbyPanelFields.h"
#include "engine/data/Types.h"
#include "lobby/manager/BattlePassEventsConnector.h"
#include "lobby/manager/LobbyAnimationController.h"
#include "lobby/manager/MissionsEventsConnector.h"
#include "lobby/manager/QuarloLobbyManager.h"
#include "lobby/manager/QuarloPlatformBattlePassLobbyPanelView.h"
#include "ui/QuarloBitEventsConnector.h"

void RegisterLobbyManagerTypes(engine::Types& types) {
    // The quoted names are the keys of the data, separate from the C++ names: a member can be
    // renamed freely, but changing its string breaks the match with existing data.
    types.Component<QuarloLobbyManager>("QuarloLobbyManager")
        .Field("_raycastBlocker", &QuarloLobbyManager::raycastBlocker)
        .Field("_tabsLoadingTimeout", &QuarloLobbyManager::tabsLoadingTimeout)
        .Field("_gameFeaturesMap", &QuarloLobbyManager::_gameFeaturesMap);
    types.Component<LobbyAnimationController>("LobbyAnimationController");
    using PassPanel = QuarloPlatformBattlePassLobbyPanelView;
    auto passPanel = types.Component<PassPanel>("QuarloPlatformBattlePassLobbyPanelView");
    // The helper adds the fields for the concrete panel type, and its result carries on the chain
    // with the two methods that templates call by name.
    BattlePassLobbyPanelFields<PassPanel>(passPanel)
        .Method("PlayPanelAnimationAfterComet", &PassPanel::PlayPanelAnimationAfterComet)
        .Method("GondelInitSecondPhaseAnimation", &PassPanel::GondelInitSecondPhaseAnimation);
    // The relays between the modules this room joins, started by the
    // start-up's connector.
    QuarloBitEventsConnector::RegisterConnector(
        "BattlePassEventsConnector", [] { return std::make_unique<BattlePassEventsConnector>(); });
    // Registration stores only a factory; a connector is made when the factory is called.
    QuarloBitEventsConnector::RegisterConnector(
        "MissionsEventsConnector", [] { return std::make_unique<MissionsEventsConnector>(); });
}
