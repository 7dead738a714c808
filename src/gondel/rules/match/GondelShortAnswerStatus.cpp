/*
 * Reads the status of an answer too short to use and turns some statuses into a reconnect request.
 */
#include "gondel/rules/match/GondelShortAnswerStatus.h"

#include "cardgame/messages/BasicCommand.h"
#include "cardgame/messages/MatchParamReader.h"
#include "platform/common/ActionUtilities.h"

int32_t GondelShortAnswerStatus::Of(const MMessage& message) {
    return message.Params.size() >= 2 ? MatchParamReader::ParseInt(message.Params, 1) : -1;
}

void GondelShortAnswerStatus::RequestReconnectFor(int32_t status) {
    // The -1 of an answer without status passes through here unanswered.
    if (status == 1 || status == 2)
        ActionUtilities::SafeInvoke(BasicCommand::OnBadCommandReconnectRequest());
}
