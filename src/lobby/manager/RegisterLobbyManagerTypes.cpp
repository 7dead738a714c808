#include "lobby/manager/RegisterLobbyManagerTypes.h"

#include "engine/data/Types.h"
#include "lobby/manager/LobbyAnimationController.h"
#include "lobby/manager/QuarloLobbyManager.h"

void RegisterLobbyManagerTypes(engine::Types& types) {
    types.Component<QuarloLobbyManager>("QuarloLobbyManager")
        .Field("_raycastBlocker", &QuarloLobbyManager::raycastBlocker)
        .Field("_tabsLoadingTimeout", &QuarloLobbyManager::tabsLoadingTimeout)
        .Field("_gameFeaturesMap", &QuarloLobbyManager::_gameFeaturesMap);
    types.Component<LobbyAnimationController>("LobbyAnimationController");
}
