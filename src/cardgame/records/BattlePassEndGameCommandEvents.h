#pragma once

#include "cardgame/records/DTO.h"

// The battle-pass end-of-match record ("H5") as the framework hears it. The
// game's "H5" command raises OnCommandReceived with each record it builds;
// the round step follows it without knowing the game's record.
class BattlePassEndGameCommandEvents {
public:
    BattlePassEndGameCommandEvents() = delete;

    // World-scoped, like the commands' own events.
    static DTOEvent& OnCommandReceived();
};
