#pragma once

#ifdef GONDEL_DEV_TOOLS

#include <memory>
#include <string>
#include <string_view>

#include "cardgame/records/DTO.h"
#include "engine/events/Event.h"
#include "engine/tasks/Task.h"
#include "platform/socket/MMessage.h"

// Base of the match cheats of development builds: a request of the "C"
// series that asks a development server to change the running match, and
// the handling of the server's answer of the same code.
//
// A sender lives for one request: made from the cheat's parameters and held
// by a std::shared_ptr, it subscribes to its answer event and sends when
// ProcessCheat runs, keeps itself alive while subscribed, and unsubscribes on
// the first answer of its code, whoever sent the request. A build whose debug
// panel is not available sends nothing (a Warn line): the server must refuse
// cheats as well. Main thread only.
class InGameCheat : public std::enable_shared_from_this<InGameCheat> {
public:
    virtual ~InGameCheat() = default;
    InGameCheat(const InGameCheat&) = delete;
    InGameCheat& operator=(const InGameCheat&) = delete;

    // Subscribes the answer handler, then SendCheatRequest.
    virtual void ProcessCheat();
    // Sends mMessage through the table's socket service; completes at once.
    virtual engine::Task<void> SendCheatRequest();

    // The request, copied from the socket service's shared outgoing message
    // when the cheat was made.
    const MMessage mMessage;

protected:
    InGameCheat(const ParamList& parameters, const std::string& code);

    // The event of the answer command of this cheat's code.
    virtual DTOEvent& AnswerEvent() = 0;
    // The answer handler; it unsubscribes first (StopListening).
    virtual void OnCheatResponse(std::shared_ptr<DTO> dto) = 0;

    void StopListening();
    // The "C1" to "C3" handling: for a record of type Record, release the
    // Game queue with reason and ask for the match's state again ("G8" for
    // the record's game id).
    template <typename Record>
    void ReleaseAndReconnect(const std::shared_ptr<DTO>& dto, std::string_view reason) {
        if (const auto* record = dynamic_cast<const Record*>(dto.get()))
            ReleaseAndReconnect(record->GameId, reason);
    }
    static void ReleaseGameQueue(std::string_view reason);

private:
    void ReleaseAndReconnect(int32_t gameId, std::string_view reason);

    engine::SubscriptionId m_subscription;
};

#endif  // GONDEL_DEV_TOOLS
