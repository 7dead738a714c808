/*
 * Reads an answer's status and raises the reconnect request for two of its values.
 */
#include "gondel/rules/GondelShortAnswerStatus.h"

#include "cardgame/BasicCommand.h"
#include "cardgame/MatchParamReader.h"
#include "platform/common/ActionUtilities.h"

int32_t GondelShortAnswerStatus::Of(const MMessage& message) {
    // The fallback -1 is neither 1 nor 2, so a missing status requests no reconnect.
    return message.Params.size() >= 2 ? MatchParamReader::ParseInt(message.Params, 1) : -1;
}

void GondelShortAnswerStatus::RequestReconnectFor(int32_t status) {
    if (status == 1 || status == 2)
        ActionUtilities::SafeInvoke(BasicCommand::OnBadCommandReconnectRequest());
}
