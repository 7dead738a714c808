/*
 * Sends a debug cheat to the table's server and hears the answer through an event that the
 * subclass chooses. ProcessCheat subscribes before it sends, and the subscription holds the cheat
 * alive until StopListening removes it. OnCheatResponse in the subclass therefore has to call
 * StopListening, and may then use a release helper to let the Game queue run.
 */
#include "cardgame/cheats/InGameCheat.h"

#ifdef GONDEL_DEV_TOOLS

#include <string>
#include <utility>

#include "cardgame/messages/DebugLogUtils.h"
#include "cardgame/services/ServiceProvider.h"
#include "cardgame/services/SocketCommunicationService.h"
#include "device/DebugPanel.h"
#include "device/Services.h"
#include "engine/tasks/Forget.h"
#include "platform/socket/QuarloSocketServerCommandManager.h"

namespace {

// A null result has already been logged with the operation's name, so callers just skip their
// send.
SocketCommunicationService* TableSocket(const char* operation) {
    ServiceProvider* provider = ServiceProvider::Instance();
    SocketCommunicationService* socket =
        provider != nullptr ? provider->SocketCommunicationService.Get() : nullptr;
    if (socket == nullptr)
        DebugLogUtils::Log(std::string("No table socket service: ") + operation + " skipped",
                           LoggingLevel::Warn);
    return socket;
}

}  // namespace

InGameCheat::InGameCheat(const ParamList& parameters, const std::string& code)
    : mMessage(SocketCommunicationService::GetMMEssageFromParameters(&parameters, code)) {}

void InGameCheat::ProcessCheat() {
    const std::shared_ptr<device::DebugPanel>& panel = device::Services::Current().DebugPanel;
    if (panel == nullptr || !panel->IsAvailable()) {
        DebugLogUtils::Log("Cheat " + mMessage.Code + " not sent: the debug panel is not available",
                           LoggingLevel::Warn);
        return;
    }
    // Null when no shared_ptr owns the cheat, as for one on the stack; nothing could then keep it
    // alive until the answer.
    std::shared_ptr<InGameCheat> self = weak_from_this().lock();
    if (self == nullptr) {
        DebugLogUtils::Log(
            "Cheat " + mMessage.Code + " not sent: a cheat must be held by a shared_ptr",
            LoggingLevel::Warn);
        return;
    }
    // A second call before the answer sends the message again but adds no second handler.
    if (!m_subscription)
        m_subscription = AnswerEvent().Add([self](std::shared_ptr<DTO> dto) {
            // The handler unsubscribes, which drops this callable: keep the
            // cheat alive through the call.
            const std::shared_ptr<InGameCheat> cheat = self;
            cheat->OnCheatResponse(std::move(dto));
        });
    engine::Forget(SendCheatRequest(), "InGameCheat::SendCheatRequest");
}

engine::Task<void> InGameCheat::SendCheatRequest() {
    if (SocketCommunicationService* socket = TableSocket("SendCheatRequest"))
        socket->Send(mMessage);
    co_return;
}

void InGameCheat::StopListening() {
    // Clearing the id lets a later ProcessCheat subscribe again.
    AnswerEvent().Remove(std::exchange(m_subscription, engine::SubscriptionId{}));
}

void InGameCheat::ReleaseGameQueue(std::string_view reason) {
    QuarloSocketServerCommandManager::Instance().EnableCommandsQueue(QueueTypes::Game, reason);
}

void InGameCheat::ReleaseAndReconnect(int32_t gameId, std::string_view reason) {
    // The queue is released first, and so even when there is no socket for the reconnect.
    ReleaseGameQueue(reason);
    if (SocketCommunicationService* socket = TableSocket("SendReconnectCommand"))
        socket->SendReconnectCommand(std::to_string(gameId));
}

#endif  // GONDEL_DEV_TOOLS
