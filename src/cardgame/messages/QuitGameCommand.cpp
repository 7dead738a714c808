/*
 * Treats a quit answer as a bare status: 0 passes and does nothing more here, anything else
 * requests the lobby. No record or event of its own is involved.
 */
#include "cardgame/messages/QuitGameCommand.h"

#include <string>

#include "cardgame/messages/DebugLogUtils.h"
#include "cardgame/messages/MatchParamReader.h"
#include "platform/common/ActionUtilities.h"

bool QuitGameCommand::ValidateCommand(const MMessage& message) {
    if (!BasicCommand::ValidateCommand(message))
        return false;
    const int32_t status = MatchParamReader::ReadInt(message.Params, 0);
    if (status == 0)
        return true;
    // The refusal is handled during validation, and the message still counts as invalid
    // afterwards.
    HandleBadStatus(message, status);
    return false;
}

std::shared_ptr<DTO> QuitGameCommand::CreateDTO(const MMessage& /*message*/) {
    return nullptr;
}

void QuitGameCommand::HandleBadStatus(const MMessage& /*message*/, int32_t status) {
    ActionUtilities::SafeInvoke(OnBadCommandLobbyRequest(), true);
    DebugLogUtils::Log("Bad quit Game Command " + std::to_string(status) + ",going back to lobby",
                       LoggingLevel::Debug);
}
