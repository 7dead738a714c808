#pragma once

#include <cstdint>

#include "platform/socket/MMessage.h"

// The status of a Gondel answer too short to be read ("S1", "S3", "S4"):
// [1] parsed as integer, -1 when the answer has no [1]. Statuses 1 and 2 ask
// the match director for a reconnect.
class GondelShortAnswerStatus {
public:
    GondelShortAnswerStatus() = delete;

    // Throws as MatchParamReader does when [1] is not a number.
    static int32_t Of(const MMessage& message);
    // Raises BasicCommand::OnBadCommandReconnectRequest for 1 and 2.
    static void RequestReconnectFor(int32_t status);
};
