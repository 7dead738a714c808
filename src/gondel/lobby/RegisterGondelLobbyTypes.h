#pragma once

namespace engine {
class Types;
}

// Registers the game's lobby scene components, as the Lobby scene names them.
void RegisterGondelLobbyTypes(engine::Types& types);
