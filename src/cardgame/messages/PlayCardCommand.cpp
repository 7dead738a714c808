/*
 * Validates a play-card answer by its length, then builds and raises its record. ReadRecord is
 * split from CreateDTO so that a derived command can reuse the three common values.
 */
#include "cardgame/messages/PlayCardCommand.h"

#include "cardgame/messages/MatchParamReader.h"
#include "cardgame/records/PlayCardCommandDTO.h"
#include "engine/core/WorldScoped.h"
#include "platform/common/ActionUtilities.h"

using R = MatchParamReader;

DTOEvent& PlayCardCommand::OnPlayCardCommandReturned() {
    return engine::WorldScoped<DTOEvent, PlayCardCommand>::GetOrCreate();
}

bool PlayCardCommand::ValidateCommand(const MMessage& message) {
    if (!BasicCommand::ValidateCommand(message))
        return false;
    // Length alone decides here: a status other than 0 in a full message is still valid and
    // travels in the record.
    if (message.Params.size() >= 3)
        return true;
    // Exactly two parameters remain possible at this point. ParseInt throws on an empty status, so
    // the handler is then not reached.
    if (message.Params.size() >= 2)
        HandleBadStatus(message, R::ParseInt(message.Params, 1));
    return false;
}

std::shared_ptr<DTO> PlayCardCommand::CreateDTO(const MMessage& message) {
    return Keep(std::make_shared<PlayCardCommandDTO>(ReadRecord(message)));
}

PlayCardCommandDTO PlayCardCommand::ReadRecord(const MMessage& message) {
    const ParamList& p = message.Params;
    return PlayCardCommandDTO(R::ParseInt(p, 0), R::ParseInt(p, 1), R::ParseInt(p, 2));
}

void PlayCardCommand::OnCommandArrivedCorrectly() {
    ActionUtilities::SafeInvoke(OnPlayCardCommandReturned(), Dto);
}

void PlayCardCommand::HandleBadStatus(const MMessage& /*message*/, int32_t /*status*/) {}
