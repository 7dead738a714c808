/*
 * Drives a server by hand from the client: the framework's round start is set going, and a timed
 * series of messages then runs beside it. SendWithoutParameters looks the socket service up anew
 * for each message, so a service that appears midway is used from then on.
 */
#include "gondel/flow/steps/TestRound.h"

#ifdef GONDEL_DEV_TOOLS

#include <string>
#include <utility>

#include "cardgame/messages/DebugLogUtils.h"
#include "cardgame/services/ServiceProvider.h"
#include "cardgame/services/SocketCommunicationService.h"
#include "cardgame/services/TaskUtils.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"

namespace {

constexpr int kTestMessages = 4;
constexpr int64_t kTestMessageDelayMs = 2000;

void SendWithoutParameters(const char* code) {
    ServiceProvider* provider = ServiceProvider::Instance();
    SocketCommunicationService* socket =
        provider != nullptr ? provider->SocketCommunicationService.Get() : nullptr;
    // A missing service costs only this message; the sequence goes on with its timing unchanged.
    if (socket == nullptr) {
        DebugLogUtils::Log(std::string("No table socket service: ") + code + " not sent",
                           LoggingLevel::Warn);
        return;
    }
    socket->Send(SocketCommunicationService::GetMMEssageFromParameters(nullptr, code));
}

}  // namespace

engine::Task<void> TestRound::StartRound(std::any context) {
    return Run(&TestRound::StartRoundBody, this, std::move(context));
}

engine::Task<void> TestRound::StartRoundBody(std::any context) {
    // Not awaited, so the test messages do not depend on the base start ever finishing.
    engine::Forget(Round::StartRound(std::move(context)), "TestRound: Round.StartRound");
    // A wait follows the last "T1" as well, so "G4" leaves about 4 * 2000 = 8000 ms after the
    // first one.
    for (int i = 0; i < kTestMessages; ++i) {
        SendWithoutParameters("T1");
        co_await TaskUtils::DoTask(engine::Delay(engine::Milliseconds(kTestMessageDelayMs)),
                                   " delay " + std::to_string(kTestMessageDelayMs),
                                   TaskType::Delay);
    }
    SendWithoutParameters("G4");
}

#endif  // GONDEL_DEV_TOOLS
