/*
 * Names the event on which cheat "C2" hears its answer, and handles that answer once.
 */
#include "cardgame/cheats/InGameCheatGetCards.h"

#ifdef GONDEL_DEV_TOOLS

#include "cardgame/cheats/GetCardsCheatCommand.h"
#include "cardgame/cheats/GetCardsCheatCommandDTO.h"

DTOEvent& InGameCheatGetCards::AnswerEvent() {
    return GetCardsCheatCommand::GetCardsCheatReceivedFromServer();
}

void InGameCheatGetCards::OnCheatResponse(std::shared_ptr<DTO> dto) {
    // Unsubscribed first, so the reconnect below cannot lead back into this handler.
    StopListening();
    ReleaseAndReconnect<GetCardsCheatCommandDTO>(dto, "OnGetCardsCheatResponse");
}

#endif  // GONDEL_DEV_TOOLS
