/*
 * Links cheat "C1" to its answer event and passes that answer to the base's reconnect.
 */
#include "cardgame/cheats/InGameCheatChangeColor.h"

#ifdef GONDEL_DEV_TOOLS

#include "cardgame/cheats/ChangeColorCheatCommand.h"
#include "cardgame/cheats/ChangeColorCheatCommandDTO.h"

DTOEvent& InGameCheatChangeColor::AnswerEvent() {
    return ChangeColorCheatCommand::ChangeColorCheatReceivedFromServer();
}

void InGameCheatChangeColor::OnCheatResponse(std::shared_ptr<DTO> dto) {
    StopListening();
    // Null or another record type fails the base's cast and changes nothing.
    ReleaseAndReconnect<ChangeColorCheatCommandDTO>(dto, "OnChangeColorCheatResponse");
}

#endif  // GONDEL_DEV_TOOLS
