#pragma once

#ifdef GONDEL_DEV_TOOLS

#include <string>

#include "cardgame/cheats/InGameCheat.h"

// The end-round cheat "C5": [0] an EndRoundType value. The first answer "C5" unsubscribes it;
// the answer releases the Game queue.
class EndRoundInGameCheat : public InGameCheat {
public:
    explicit EndRoundInGameCheat(const ParamList& parameters) : InGameCheat(parameters, "C5") {}

protected:
    DTOEvent& AnswerEvent() override;
    void OnCheatResponse(std::shared_ptr<DTO> dto) override;
};

#endif  // GONDEL_DEV_TOOLS
