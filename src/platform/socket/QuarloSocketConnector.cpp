/*
 * Joins the game's main thread to a message client that does its network work on threads of its
 * own. Connect and Disconnect only start the work; their tasks complete when OnUpdate takes the
 * matching event from the client and raises OnClientConnectionChange, so neither can be confirmed
 * unless OnUpdate keeps being called. Two flags, m_reportedConnected and m_connectionEnded, record
 * what subscribers have been told about the current client, which may differ from the socket's
 * real state until the next drain.
 */
#include "platform/socket/QuarloSocketConnector.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/events/ExceptionText.h"
#include "engine/net/PeerText.h"
#include "engine/tasks/WithTimeout.h"
#include "platform/common/ActionUtilities.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/socket/MainThreadDispatcher.h"
#include "platform/socket/QuarloBackgroundController.h"
#include "platform/socket/QuarloSocketServerCommandManager.h"

namespace {

// The client's log hooks run on its threads: the line is handed to the main
// thread through the dispatcher (the logger itself hands over lines written
// off the main thread when there is no dispatcher).
void ForwardClientLog(LoggingLevel level, const std::string& line) {
    // Captures the level and the line by value, because a queued write runs after the hook's
    // reference has gone.
    auto write = [level, line] { QuarloLogger::Log(line, level); };
    if (MainThreadDispatcher* dispatcher = MainThreadDispatcher::Instance())
        dispatcher->Enqueue(write);
    else
        write();
}

}  // namespace

QuarloSocketConnector::QuarloSocketConnector(std::string host, int32_t port)
    : host(std::move(host)), port(port), client(std::make_unique<engine::TcpMessageClient>()) {
    if (QuarloBackgroundController* background = QuarloBackgroundController::Instance()) {
        m_background = background;
        background->OnGoingToBackground.Add(this, &QuarloSocketConnector::OnGoingToBackground);
        background->OnBackFromBackground.Add(this,
                                             &QuarloSocketConnector::OnReturningFromBackground);
    } else {
        QuarloLogger::Warn(
            "QuarloSocketConnector: no QuarloBackgroundController; the socket will not pause in "
            "the background");
    }
}

QuarloSocketConnector::~QuarloSocketConnector() {
    if (client) {
        client->Disconnect();
        inBackground = true;
        client->SetLogHooks({}, {}, {});
    }
    // Asked for again through the Ref instead of being assumed alive: the controller may have been
    // destroyed before the connector.
    if (QuarloBackgroundController* background = m_background.Get()) {
        background->OnGoingToBackground.Remove(this, &QuarloSocketConnector::OnGoingToBackground);
        background->OnBackFromBackground.Remove(this,
                                                &QuarloSocketConnector::OnReturningFromBackground);
    }
}

// Adds a subscription that removes itself on its first call, so one change completes the task
// once. The id is known only after Add returns, hence the shared holder that the handler reads
// later.
engine::TaskCompletionSource<bool> QuarloSocketConnector::AwaitNextConnectionChange() {
    engine::TaskCompletionSource<bool> done;
    auto id = std::make_shared<engine::SubscriptionId>();
    *id = OnClientConnectionChange.Add([this, done, id](bool connected) {
        OnClientConnectionChange.Remove(*id);
        done.TrySetResult(connected);
    });
    return done;
}

// Discarding the client also discards its Disconnected event, so the end is reported here by hand,
// and only if subscribers had heard of the connection. An attempt replaced before it was reported
// raises nothing: its pending Connect stays subscribed and completes with the next change, that of
// the new attempt.
void QuarloSocketConnector::CloseCurrentClient() {
    if (!client)
        return;
    // Joins the old client's threads: no socket or thread of a replaced
    // connection is left behind. Its undrained events go with it.
    client->Disconnect();
    client.reset();
    if (m_reportedConnected) {
        // Cleared before the event is raised, so that a subscriber calling back into the connector
        // does not get the same end reported twice.
        m_reportedConnected = false;
        QuarloLogger::Debug("QuarloSocketConnector Socket disconnected.");
        ActionUtilities::SafeInvoke(OnClientConnectionChange, false);
    }
}

engine::Task<bool> QuarloSocketConnector::Connect() {
    engine::TcpMessageClient::SetHeaderSize(2);
    // Must come before AwaitNextConnectionChange below: the false raised for the old connection
    // would otherwise complete the new attempt's task as a failure.
    CloseCurrentClient();
    // Belongs to the client just closed. Left true, it would let Disconnect return at once during
    // the new attempt, without waiting for its end.
    m_connectionEnded = false;
    client = std::make_unique<engine::TcpMessageClient>();
    client->SetMaxMessageSize(MaxMessageSize);
    client->SetNoDelay(true);
    client->SetLogHooks(
        [](const std::string& line) { ForwardClientLog(LoggingLevel::Debug, line); },
        [](const std::string& line) { ForwardClientLog(LoggingLevel::Warn, line); },
        [](const std::string& line) { ForwardClientLog(LoggingLevel::Error, line); });
    const engine::TaskCompletionSource<bool> changed = AwaitNextConnectionChange();
    OnClientConnectionStartChange.InvokeDirect(true);
    client->Connect(host, port);
    // Nothing of `this` is used past this point: the connector may be gone.
    co_return co_await changed.Task();
}

engine::Task<bool> QuarloSocketConnector::Disconnect() {
    OnClientConnectionStartChange.InvokeDirect(false);
    if (client)
        client->Disconnect();
    // A connection whose end was already reported has nothing left to
    // confirm: waiting for an event that cannot come would only hold back
    // the reconnection that follows a lost connection.
    if (!m_reportedConnected && m_connectionEnded)
        co_return true;
    // Subscribing after the client was told to disconnect misses nothing, since OnUpdate alone
    // hands out its events, on this same thread. While inBackground is set no events are taken, so
    // the confirmation has to wait for the return.
    const engine::TaskCompletionSource<bool> changed = AwaitNextConnectionChange();
    const std::optional<bool> connected = co_await engine::WithTimeout(
        changed.Task(), DisconnectTimeout, engine::TimeSource::Unscaled);
    // No value means the wait timed out and yields false. A change to false yields true; a change
    // to true, from a connection event still queued ahead, yields false.
    co_return connected.has_value() && !*connected;
}

void QuarloSocketConnector::Send(const MMessage& message) {
    if (inBackground)
        return;
    if (!client || !client->Connected()) {
        // Counted, not warned of one by one: the game keeps sending while
        // the link is down, and the outage would flood the log.
        if (m_refusedWhileDisconnected++ == 0) {
            QuarloLogger::Warn("QuarloSocketConnector: not connected; message " + message.Code +
                               " dropped (later ones are counted until connected)");
        }
    } else {
        client->Send(std::string_view(encoder.Encode(message)));
    }
    // Both checks come before ToString, so no text is built for an ignored code or a disabled
    // level.
    if (!IsIgnored(message.Code) && QuarloLogger::IsEnabled(LoggingLevel::Debug)) {
        QuarloLogger::DebugFormat("QuarloSocketConnector ({0}) Message Sent: {1}", SocketIdText(),
                                  message.ToString());
    }
}

void QuarloSocketConnector::AddIgnoreCommand(std::string code) {
    ignoreLogCommands.push_back(std::move(code));
}

// An exact match of the whole code; adding the same code twice changes nothing.
bool QuarloSocketConnector::IsIgnored(const std::string& code) const {
    return std::find(ignoreLogCommands.begin(), ignoreLogCommands.end(), code) !=
           ignoreLogCommands.end();
}

std::string QuarloSocketConnector::SocketIdText() const {
    const int32_t id = client ? client->ConnectionId() : 0;
    // Id 0 stands for no connection and gives an empty text, while 7 gives "7".
    return id == 0 ? std::string() : std::to_string(id);
}

bool QuarloSocketConnector::IsConnected() const {
    return client && client->Connected();
}

void QuarloSocketConnector::OnUpdate() {
    engine::TcpMessageClient::Message event;
    // The client is read afresh for every event: a command may connect anew.
    while (!inBackground && client && client->GetNextMessage(event)) {
        switch (event.eventType) {
            case engine::TcpMessageClient::EventType::Connected:
                // Set before the event is raised, so that a subscriber calling Connect or
                // Disconnect at once finds the state up to date.
                m_reportedConnected = true;
                // Reads and clears the count in one step: after 12 drops the line says 12, and the
                // next outage starts from 0 with a Warn of its own. A count of 0 logs nothing.
                if (const size_t refused = std::exchange(m_refusedWhileDisconnected, 0)) {
                    QuarloLogger::Warn("QuarloSocketConnector: dropped " + std::to_string(refused) +
                                       " messages while not connected");
                }
                QuarloLogger::DebugFormat("QuarloSocketConnector Socket ({0}) connected to: {1}",
                                          SocketIdText(), host);
                ActionUtilities::SafeInvoke(OnClientConnectionChange, true);
                break;
            case engine::TcpMessageClient::EventType::Data:
                HandleData(event.payload);
                break;
            case engine::TcpMessageClient::EventType::Disconnected:
                // Has to read m_reportedConnected before the next line clears it. A lost
                // connection sets the flag; a failed attempt, never reported as connected, leaves
                // it false.
                m_connectionEnded = m_connectionEnded || m_reportedConnected;
                m_reportedConnected = false;
                QuarloLogger::Debug("QuarloSocketConnector Socket disconnected.");
                // Raised for a failed attempt too, which is how a pending Connect yields false.
                ActionUtilities::SafeInvoke(OnClientConnectionChange, false);
                break;
        }
    }
}

void QuarloSocketConnector::HandleData(const engine::Bytes& payload) {
    // Views the payload without copying it; the event in OnUpdate owns the bytes until this call
    // returns.
    const std::string_view bytes(reinterpret_cast<const char*>(payload.data()), payload.size());
    MMessage message;
    if (!decoder.Decode(bytes, message)) {
        QuarloLogger::ErrorFormat(
            "QuarloSocketConnector dropped a received message that could not be decoded (code: "
            "{0}, {1} bytes)",
            engine::PeerText::ForLog(message.Code), payload.size());
        return;
    }
    if (!IsIgnored(message.Code) && QuarloLogger::IsEnabled(LoggingLevel::Debug)) {
        QuarloLogger::DebugFormat("QuarloSocketConnector ({0}) Message Received:  {1}",
                                  SocketIdText(), engine::PeerText::ForLog(message.ToString()));
    }
    // Copied because the message is moved into the command, and the catch block still needs its
    // code.
    const std::string code = message.Code;
    // An exception let through would leave OnUpdate's loop and hold the remaining events back
    // until a later call.
    try {
        QuarloSocketServerCommandManager::Instance().ExecuteCommand(std::move(message));
    } catch (...) {
        QuarloLogger::ErrorFormat(
            "QuarloSocketConnector: handling message {0} failed and it was dropped: {1}",
            engine::PeerText::ForLog(code), engine::DescribeCurrentException());
    }
}

void QuarloSocketConnector::OnGoingToBackground() {
    inBackground = true;
}

void QuarloSocketConnector::OnReturningFromBackground(bool /*timedOut*/,
                                                      engine::Duration /*timeAway*/) {
    inBackground = false;
}

// Raises no event itself and keeps the client object, so IsConnected and Send can still be called
// afterwards.
void QuarloSocketConnector::OnQuit() {
    if (client)
        client->Disconnect();
}
