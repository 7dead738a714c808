/*
 * Supplies the answer event of cheat "C3" and the handler that reloads the match.
 */
#include "cardgame/cheats/InGameCheatSetHand.h"

#ifdef GONDEL_DEV_TOOLS

#include "cardgame/cheats/SetHandCheatCommand.h"
#include "cardgame/cheats/SetHandCheatCommandDTO.h"

DTOEvent& InGameCheatSetHand::AnswerEvent() {
    return SetHandCheatCommand::SetHandCheatReceivedFromServer();
}

void InGameCheatSetHand::OnCheatResponse(std::shared_ptr<DTO> dto) {
    StopListening();
    // The template argument must be the record type that SetHandCheatCommand creates.
    ReleaseAndReconnect<SetHandCheatCommandDTO>(dto, "OnSetHandCheatResponse");
}

#endif  // GONDEL_DEV_TOOLS
