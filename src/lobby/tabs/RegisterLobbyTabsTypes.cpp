#include "lobby/tabs/RegisterLobbyTabsTypes.h"

#include "lobby/tabs/AlbumTabStatus.h"
#include "lobby/tabs/BuyPageTabStatus.h"
#include "lobby/tabs/MissionsTabStatus.h"
#include "lobby/tabs/QuarloBuyPageTabStatus.h"
#include "lobby/tabs/TabStatusManager.h"
#include "lobby/tabs/TablesTabStatus.h"

void RegisterLobbyTabsTypes(engine::Types&) {
    using Tier = TabStatusManager::Tier;
    TabStatusManager::RegisterStatus<QuarloBuyPageTabStatus>(Tier::Platform);
    TabStatusManager::RegisterStatus<MissionsTabStatus>(Tier::Lobby);
    TabStatusManager::RegisterStatus<AlbumTabStatus>(Tier::Lobby);
    TabStatusManager::RegisterStatus<BuyPageTabStatus>(Tier::Lobby);
    TabStatusManager::RegisterStatus<TablesTabStatus>(Tier::Lobby);
}
