/*
 * Reads a seat's status from the first three parameters and raises it as a record. The count check
 * guards the highest position read, 2.
 */
#include "cardgame/messages/PlayerStatusCommand.h"

#include "cardgame/messages/MatchParamReader.h"
#include "cardgame/records/PlayerStatusCommandDTO.h"
#include "engine/core/WorldScoped.h"
#include "platform/common/ActionUtilities.h"

using R = MatchParamReader;

DTOEvent& PlayerStatusCommand::PlayerStatusReceivedFromServer() {
    return engine::WorldScoped<DTOEvent, PlayerStatusCommand>::GetOrCreate();
}

bool PlayerStatusCommand::ValidateCommand(const MMessage& message) {
    return BasicCommand::ValidateCommand(message) && message.Params.size() >= 3;
}

std::shared_ptr<DTO> PlayerStatusCommand::CreateDTO(const MMessage& message) {
    const ParamList& p = message.Params;
    // The cast does not compare the number with the enumerators, so listeners should allow for a
    // value they do not know; an empty text becomes the state numbered 0.
    return Keep(std::make_shared<PlayerStatusCommandDTO>(
        R::ReadInt(p, 0), R::ReadInt(p, 1), static_cast<PlayerStatusState>(R::ReadInt(p, 2))));
}

void PlayerStatusCommand::OnCommandArrivedCorrectly() {
    ActionUtilities::SafeInvoke(PlayerStatusReceivedFromServer(), Dto);
}
