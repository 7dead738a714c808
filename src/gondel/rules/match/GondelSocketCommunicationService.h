#pragma once

#include "cardgame/services/SocketCommunicationService.h"

// The Gondel table's socket service: registers the game's command table
// before the framework's, once per world (DidSetupEvent), so a second table
// scene keeps the first command objects. The cheat answers "C1", "C2", "C3",
// "C5" and "C6" are registered in development-tools builds only.
class GondelSocketCommunicationService : public SocketCommunicationService {
public:
    // The Gondel table in its order, then the framework's; nothing once
    // DidSetupEvent is set.
    void RegisterCommands() override;
    // The Gondel offline mock when the table's mock configuration says
    // UseMockSocket, else the platform's socket server.
    IQuarloSocketServerManager* SocketServerManager() override;
};
