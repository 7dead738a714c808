/*
 * Turns the server's answer into a DTO and raises it on a world-scoped event, which
 * GondelInGameCheatSetPhaseWinner listens to.
 */
#include "gondel/flow/cheats/GondelSetPhaseWinnerCheatCommand.h"

#ifdef GONDEL_DEV_TOOLS

#include "cardgame/messages/MatchParamReader.h"
#include "engine/core/WorldScoped.h"
#include "gondel/flow/cheats/SetPhaseWinnerCheatCommandDTO.h"
#include "platform/common/ActionUtilities.h"

using R = MatchParamReader;

DTOEvent& GondelSetPhaseWinnerCheatCommand::GondelSetPhaseWinnerCheatReceivedFromServer() {
    return engine::WorldScoped<DTOEvent, GondelSetPhaseWinnerCheatCommand>::GetOrCreate();
}

bool GondelSetPhaseWinnerCheatCommand::ValidateCommand(const MMessage& message) {
    // The size check keeps indexes 0 and 1 in range for CreateDTO; a message with one parameter is
    // rejected.
    return BasicCommand::ValidateCommand(message) && message.Params.size() >= 2;
}

std::shared_ptr<DTO> GondelSetPhaseWinnerCheatCommand::CreateDTO(const MMessage& message) {
    const ParamList& p = message.Params;
    return Keep(
        std::make_shared<SetPhaseWinnerCheatCommandDTO>(R::ReadInt(p, 0), R::ReadInt(p, 1)));
}

void GondelSetPhaseWinnerCheatCommand::OnCommandArrivedCorrectly() {
    // Listeners receive the DTO built from this message.
    ActionUtilities::SafeInvoke(GondelSetPhaseWinnerCheatReceivedFromServer(), Dto);
}

#endif  // GONDEL_DEV_TOOLS
