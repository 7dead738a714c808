/*
 * Checks the size of a revive offer, reads it into a record and raises that record on a per-world
 * event.
 */
#include "cardgame/messages/ReviveStatusCommand.h"

#include "cardgame/messages/MatchParamReader.h"
#include "cardgame/records/ReviveStatusCommandDTO.h"
#include "engine/core/WorldScoped.h"
#include "platform/common/ActionUtilities.h"

using R = MatchParamReader;

DTOEvent& ReviveStatusCommand::ReviveStatusReceivedFromServer() {
    return engine::WorldScoped<DTOEvent, ReviveStatusCommand>::GetOrCreate();
}

bool ReviveStatusCommand::ValidateCommand(const MMessage& message) {
    return BasicCommand::ValidateCommand(message) && message.Params.size() >= 6;
}

std::shared_ptr<DTO> ReviveStatusCommand::CreateDTO(const MMessage& message) {
    const ParamList& p = message.Params;
    // Five numbers at 0 to 4 and the goods at 5 make six the smallest usable size; reading a
    // further field here means raising the minimum in ValidateCommand with it.
    return Keep(std::make_shared<ReviveStatusCommandDTO>(R::ReadInt(p, 0), R::ReadInt(p, 1),
                                                         R::ReadInt(p, 2), R::ReadInt(p, 3),
                                                         R::ReadInt(p, 4), R::ReadGoods(p, 5)));
}

void ReviveStatusCommand::OnCommandArrivedCorrectly() {
    ActionUtilities::SafeInvoke(ReviveStatusReceivedFromServer(), Dto);
}
