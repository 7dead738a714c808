#pragma once

#ifdef GONDEL_DEV_TOOLS

#include <string>

#include "cardgame/cheats/InGameCheat.h"

// The set-hand cheat "C3": [0] the new hand text, [1] the seat position. The first answer "C3"
// unsubscribes it; an answer with a SetHandCheatCommandDTO releases the Game queue and asks for the
// match's state again ("G8" for its game id).
class InGameCheatSetHand : public InGameCheat {
public:
    explicit InGameCheatSetHand(const ParamList& parameters) : InGameCheat(parameters, "C3") {}

protected:
    DTOEvent& AnswerEvent() override;
    void OnCheatResponse(std::shared_ptr<DTO> dto) override;
};

#endif  // GONDEL_DEV_TOOLS
