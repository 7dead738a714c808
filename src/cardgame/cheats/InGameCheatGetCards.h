#pragma once

#ifdef GONDEL_DEV_TOOLS

#include <string>

#include "cardgame/cheats/InGameCheat.h"

// The get-cards cheat "C2": [0] the card texts to add to the hand. The first answer "C2"
// unsubscribes it; an answer with a GetCardsCheatCommandDTO releases the Game queue and asks for
// the match's state again ("G8" for its game id).
class InGameCheatGetCards : public InGameCheat {
public:
    explicit InGameCheatGetCards(const ParamList& parameters) : InGameCheat(parameters, "C2") {}

protected:
    DTOEvent& AnswerEvent() override;
    void OnCheatResponse(std::shared_ptr<DTO> dto) override;
};

#endif  // GONDEL_DEV_TOOLS
