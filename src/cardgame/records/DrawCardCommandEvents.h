#pragma once

#include "cardgame/records/DTO.h"

// The draw result ("S3") as the framework hears it. The game's draw command
// raises DrawCardReceivedFromServer with each record it builds; framework
// services (the idle reporter) follow it without knowing the game.
class DrawCardCommandEvents {
public:
    DrawCardCommandEvents() = delete;

    // World-scoped, like the commands' own events.
    static DTOEvent& DrawCardReceivedFromServer();
};
