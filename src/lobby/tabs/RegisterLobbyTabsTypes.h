#pragma once

namespace engine {
class Types;
}

// Registers the lobby tabs' types: the platform's tab status
// (QuarloBuyPageTabStatus) and the lobby module's (MissionsTabStatus,
// AlbumTabStatus, BuyPageTabStatus, TablesTabStatus) in their tiers of
// TabStatusManager, and the tab panel's components and records. Calling it
// again is harmless.
void RegisterLobbyTabsTypes(engine::Types& types);
