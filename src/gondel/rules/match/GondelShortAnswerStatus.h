#pragma once

#include <cstddef>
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
    // True with at least minimum parameters. A shorter answer with a status
    // other than 0 goes once to handleBadStatus(status); status 0 is dropped
    // quietly. The base rule (a message with parameters) is the caller's.
    template <typename Handle>
    static bool IsComplete(const MMessage& message, std::size_t minimum, Handle&& handleBadStatus) {
        if (message.Params.size() >= minimum)
            return true;
        const int32_t status = Of(message);
        if (status != 0)
            handleBadStatus(status);
        return false;
    }
    // Raises BasicCommand::OnBadCommandReconnectRequest for 1 and 2.
    static void RequestReconnectFor(int32_t status);
};
