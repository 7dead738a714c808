/*
 * Turns the server's answer into a record and raises it on a world-scoped event; CreateDTO reads
 * parameters 0 and 1 and relies on the size check in ValidateCommand.
 */
#include "cardgame/cheats/ChangeColorCheatCommand.h"

#ifdef GONDEL_DEV_TOOLS

#include "cardgame/cheats/ChangeColorCheatCommandDTO.h"
#include "cardgame/messages/MatchParamReader.h"
#include "engine/core/WorldScoped.h"
#include "platform/common/ActionUtilities.h"

using R = MatchParamReader;

DTOEvent& ChangeColorCheatCommand::ChangeColorCheatReceivedFromServer() {
    // The command class is the key that keeps this event apart from other DTOEvents.
    return engine::WorldScoped<DTOEvent, ChangeColorCheatCommand>::GetOrCreate();
}

bool ChangeColorCheatCommand::ValidateCommand(const MMessage& message) {
    // Extra parameters are accepted and not read.
    return BasicCommand::ValidateCommand(message) && message.Params.size() >= 2;
}

std::shared_ptr<DTO> ChangeColorCheatCommand::CreateDTO(const MMessage& message) {
    const ParamList& p = message.Params;
    return Keep(std::make_shared<ChangeColorCheatCommandDTO>(R::ReadInt(p, 0), R::ReadInt(p, 1)));
}

void ChangeColorCheatCommand::OnCommandArrivedCorrectly() {
    ActionUtilities::SafeInvoke(ChangeColorCheatReceivedFromServer(), Dto);
}

#endif  // GONDEL_DEV_TOOLS
