#pragma once

#ifdef GONDEL_DEV_TOOLS

#include <string>

#include "cardgame/cheats/InGameCheat.h"

// The change-colour cheat "C1": [0] the colour letter the top card turns to. The first answer "C1"
// unsubscribes it; an answer with a ChangeColorCheatCommandDTO releases the Game queue and asks for
// the match's state again ("G8" for its game id).
class InGameCheatChangeColor : public InGameCheat {
public:
    explicit InGameCheatChangeColor(const ParamList& parameters) : InGameCheat(parameters, "C1") {}

protected:
    DTOEvent& AnswerEvent() override;
    void OnCheatResponse(std::shared_ptr<DTO> dto) override;
};

#endif  // GONDEL_DEV_TOOLS
