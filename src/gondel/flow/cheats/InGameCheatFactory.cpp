/*
 * Chooses a sender class by exact, case-sensitive comparison of the code, so "c1" matches nothing.
 * A new cheat needs its own branch here as well as a caller that uses the same code.
 */
#include "gondel/flow/cheats/InGameCheatFactory.h"

#ifdef GONDEL_DEV_TOOLS

#include "cardgame/cheats/EndRoundInGameCheat.h"
#include "cardgame/cheats/InGameCheatChangeColor.h"
#include "cardgame/cheats/InGameCheatGetCards.h"
#include "cardgame/cheats/InGameCheatSetHand.h"
#include "gondel/flow/cheats/GondelInGameCheatSetPhaseWinner.h"

std::shared_ptr<InGameCheat> InGameCheatFactory::GetInGameCheat(const std::string& cheatCommand,
                                                                const ParamList& parameters) {
    if (cheatCommand == "C1")
        return std::make_shared<InGameCheatChangeColor>(parameters);
    if (cheatCommand == "C2")
        return std::make_shared<InGameCheatGetCards>(parameters);
    if (cheatCommand == "C3")
        return std::make_shared<InGameCheatSetHand>(parameters);
    if (cheatCommand == "C5")
        return std::make_shared<EndRoundInGameCheat>(parameters);
    if (cheatCommand == "C6")
        return std::make_shared<GondelInGameCheatSetPhaseWinner>(parameters);
    // InGameCheatHandler::Send tests for this null and then runs nothing, so an unknown code
    // passes without a log line.
    return nullptr;
}

#endif  // GONDEL_DEV_TOOLS
