#pragma once

#include "cardgame/records/DTO.h"

// The end-of-match record ("F2") as the framework hears it. The game's "F2"
// command raises EndMatchReceivedFromServer with each record it builds; the
// end-game step keeps it in the match record without knowing its kind.
class EndMatchCommandEvents {
public:
    EndMatchCommandEvents() = delete;

    // World-scoped, like the commands' own events.
    static DTOEvent& EndMatchReceivedFromServer();
};
