/*
 * Hears the end-round answer once, then lets the Game queue run again without reading the answer's
 * status.
 */
#include "cardgame/cheats/EndRoundInGameCheat.h"

#ifdef GONDEL_DEV_TOOLS

#include "cardgame/cheats/EndRoundCheatCommand.h"

DTOEvent& EndRoundInGameCheat::AnswerEvent() {
    return EndRoundCheatCommand::EndRoundCheatReceivedFromServer();
}

void EndRoundInGameCheat::OnCheatResponse(std::shared_ptr<DTO> /*dto*/) {
    StopListening();
    ReleaseGameQueue("OnRoundCheatResponse");
}

#endif  // GONDEL_DEV_TOOLS
