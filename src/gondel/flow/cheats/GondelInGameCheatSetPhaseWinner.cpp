/*
 * Connects the cheat to its answer's event and resynchronises the match when the answer arrives.
 */
#include "gondel/flow/cheats/GondelInGameCheatSetPhaseWinner.h"

#ifdef GONDEL_DEV_TOOLS

#include "gondel/flow/cheats/GondelSetPhaseWinnerCheatCommand.h"
#include "gondel/flow/cheats/SetPhaseWinnerCheatCommandDTO.h"

DTOEvent& GondelInGameCheatSetPhaseWinner::AnswerEvent() {
    return GondelSetPhaseWinnerCheatCommand::GondelSetPhaseWinnerCheatReceivedFromServer();
}

void GondelInGameCheatSetPhaseWinner::OnCheatResponse(std::shared_ptr<DTO> dto) {
    // Unsubscribes before handling dto, so one sender handles one answer.
    StopListening();
    ReleaseAndReconnect<SetPhaseWinnerCheatCommandDTO>(dto, "OnSetPhaseWinnerCheatResponse");
}

#endif  // GONDEL_DEV_TOOLS
