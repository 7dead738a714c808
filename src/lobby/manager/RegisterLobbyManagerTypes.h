#pragma once

namespace engine {
class Types;
}

// Registers the lobby scene's manager and its animation controller, as the
// Lobby scene names them, and the relays between the battle pass, crafting
// and missions modules with QuarloBitEventsConnector.
void RegisterLobbyManagerTypes(engine::Types& types);
