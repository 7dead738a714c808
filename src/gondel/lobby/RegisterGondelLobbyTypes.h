#pragma once

namespace engine {
class Types;
}

// Registers the game's lobby scene components, as the Lobby scene names them,
// and the game's tab statuses in their tier of TabStatusManager.
void RegisterGondelLobbyTypes(engine::Types& types);
