/*
 * Turns a "C3" answer into a record and raises it on a world-scoped event, where
 * InGameCheatSetHand listens.
 */
#include "cardgame/cheats/SetHandCheatCommand.h"

#ifdef GONDEL_DEV_TOOLS

#include "cardgame/cheats/SetHandCheatCommandDTO.h"
#include "cardgame/messages/MatchParamReader.h"
#include "engine/core/WorldScoped.h"
#include "platform/common/ActionUtilities.h"

using R = MatchParamReader;

DTOEvent& SetHandCheatCommand::SetHandCheatReceivedFromServer() {
    return engine::WorldScoped<DTOEvent, SetHandCheatCommand>::GetOrCreate();
}

bool SetHandCheatCommand::ValidateCommand(const MMessage& message) {
    // Three entries cover indexes 0 to 2, which CreateDTO reads.
    return BasicCommand::ValidateCommand(message) && message.Params.size() >= 3;
}

std::shared_ptr<DTO> SetHandCheatCommand::CreateDTO(const MMessage& message) {
    const ParamList& p = message.Params;
    // The constructor takes the hand before the status, so index 2 is passed ahead of index 1.
    return Keep(std::make_shared<SetHandCheatCommandDTO>(R::ReadInt(p, 0), R::ReadText(p, 2),
                                                         R::ReadInt(p, 1)));
}

void SetHandCheatCommand::OnCommandArrivedCorrectly() {
    ActionUtilities::SafeInvoke(SetHandCheatReceivedFromServer(), Dto);
}

#endif  // GONDEL_DEV_TOOLS
