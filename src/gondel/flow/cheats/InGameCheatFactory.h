#pragma once

#ifdef GONDEL_DEV_TOOLS

#include <memory>
#include <string>

#include "cardgame/cheats/InGameCheat.h"
#include "platform/socket/MMessage.h"

// Picks the sender of a match cheat by its message code. Development builds only.
class InGameCheatFactory {
public:
    InGameCheatFactory() = delete;

    // A new sender holding the message built from parameters: "C1" changes the colour, "C2" adds
    // cards, "C3" sets a hand, "C5" ends the round or the game, "C6" sets the phase winner. Null
    // for any other code. The caller runs it with ProcessCheat; it keeps itself alive until its
    // answer.
    static std::shared_ptr<InGameCheat> GetInGameCheat(const std::string& cheatCommand,
                                                       const ParamList& parameters);
};

#endif  // GONDEL_DEV_TOOLS
