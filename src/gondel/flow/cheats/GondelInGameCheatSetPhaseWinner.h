#pragma once

#ifdef GONDEL_DEV_TOOLS

#include <memory>

#include "cardgame/cheats/InGameCheat.h"

// The set-phase-winner cheat "C6": [0] the seat that wins the current phase (0 or 1). The first
// answer "C6" unsubscribes it; an answer with a SetPhaseWinnerCheatCommandDTO releases the Game
// queue ("OnSetPhaseWinnerCheatResponse") and asks for the match's state again ("G8" for its game
// id). Like every cheat, it sends nothing where the debug panel is not available.
class GondelInGameCheatSetPhaseWinner : public InGameCheat {
public:
    explicit GondelInGameCheatSetPhaseWinner(const ParamList& parameters)
        : InGameCheat(parameters, "C6") {}

protected:
    DTOEvent& AnswerEvent() override;
    // OnSetPhaseWinnerCheatResponse.
    void OnCheatResponse(std::shared_ptr<DTO> dto) override;
};

#endif  // GONDEL_DEV_TOOLS
