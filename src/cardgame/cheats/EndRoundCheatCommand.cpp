/*
 * Turns the server's answer into a record holding its status and raises it on a world-scoped
 * event, which EndRoundInGameCheat listens to.
 */
#include "cardgame/cheats/EndRoundCheatCommand.h"

#ifdef GONDEL_DEV_TOOLS

#include "cardgame/cheats/EndRoundCheatCommandDTO.h"
#include "cardgame/messages/MatchParamReader.h"
#include "engine/core/WorldScoped.h"
#include "platform/common/ActionUtilities.h"

using R = MatchParamReader;

DTOEvent& EndRoundCheatCommand::EndRoundCheatReceivedFromServer() {
    // Keyed by this class, so other commands' DTOEvents stay separate.
    return engine::WorldScoped<DTOEvent, EndRoundCheatCommand>::GetOrCreate();
}

bool EndRoundCheatCommand::ValidateCommand(const MMessage& message) {
    // One parameter is enough because CreateDTO reads index 0 alone; an empty list is refused.
    return BasicCommand::ValidateCommand(message) && message.Params.size() >= 1;
}

std::shared_ptr<DTO> EndRoundCheatCommand::CreateDTO(const MMessage& message) {
    const ParamList& p = message.Params;
    return Keep(std::make_shared<EndRoundCheatCommandDTO>(R::ReadInt(p, 0)));
}

void EndRoundCheatCommand::OnCommandArrivedCorrectly() {
    ActionUtilities::SafeInvoke(EndRoundCheatReceivedFromServer(), Dto);
}

#endif  // GONDEL_DEV_TOOLS
