#pragma once

namespace engine {
class Types;
}

// Registers the lobby scene's manager and its animation controller, as the
// Lobby scene names them.
void RegisterLobbyManagerTypes(engine::Types& types);
