/*
 * Turns a momentum message into a record and raises it on an event shared by the whole class. The
 * parameter count is checked before any value is read, so positions 0 to 4 exist when the record
 * is built.
 */
#include "cardgame/messages/MomentumStatusCommand.h"

#include "cardgame/messages/MatchParamReader.h"
#include "cardgame/records/MomentumStatusCommandDTO.h"
#include "engine/core/WorldScoped.h"
#include "platform/common/ActionUtilities.h"

using R = MatchParamReader;

DTOEvent& MomentumStatusCommand::MomentumStatusReceivedFromServer() {
    return engine::WorldScoped<DTOEvent, MomentumStatusCommand>::GetOrCreate();
}

bool MomentumStatusCommand::ValidateCommand(const MMessage& message) {
    return BasicCommand::ValidateCommand(message) && message.Params.size() >= 5;
}

std::shared_ptr<DTO> MomentumStatusCommand::CreateDTO(const MMessage& message) {
    const ParamList& p = message.Params;
    // An empty number reads as 0, while a composite in a number's place throws and leaves no
    // record.
    return Keep(std::make_shared<MomentumStatusCommandDTO>(
        R::ReadInt(p, 0), R::ReadInt(p, 1), R::ReadText(p, 2), R::ReadInt(p, 3), R::ReadInt(p, 4)));
}

void MomentumStatusCommand::OnCommandArrivedCorrectly() {
    ActionUtilities::SafeInvoke(MomentumStatusReceivedFromServer(), Dto);
}
