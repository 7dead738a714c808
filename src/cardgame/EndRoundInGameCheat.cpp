/*
 * Ties the end-round cheat to its server answer: the first answer ends the listening, then
 * releases the game queue.
 */
#include "cardgame/EndRoundInGameCheat.h"

#ifdef GONDEL_DEV_TOOLS

#include "cardgame/EndRoundCheatCommand.h"

DTOEvent& EndRoundInGameCheat::AnswerEvent() {
    return EndRoundCheatCommand::EndRoundCheatReceivedFromServer();
}

void EndRoundInGameCheat::OnCheatResponse(std::shared_ptr<DTO> /*dto*/) {
    StopListening();
    ReleaseGameQueue("OnRoundCheatResponse");
}

#endif  // GONDEL_DEV_TOOLS
