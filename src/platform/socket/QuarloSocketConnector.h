#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Duration.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/net/TcpMessageClient.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "platform/socket/Decoder.h"
#include "platform/socket/Encoder.h"
#include "platform/socket/MMessage.h"

class QuarloBackgroundController;

// The one TCP connection to the game server. It frames outgoing messages
// (2-byte big-endian length, then the UTF-8 text) through an
// engine::TcpMessageClient, and once per frame (OnUpdate) drains what the
// client received: connection events become OnClientConnectionChange, each
// data frame is decoded and handed to
// QuarloSocketServerCommandManager::Instance() before the next is taken.
//
// It has no policy of its own: the socket server manager owns it, decides
// when to connect, keeps the link alive and calls OnUpdate. While the app is
// in the background (the background controller's events) nothing is sent and
// nothing is drained; the client keeps receiving, so what arrived while away
// is handled in arrival order on the first frame back.
//
// A frame that does not decode, or whose handling throws, is logged with its
// message code and dropped; the drain goes on with the next one. The peer's
// text reaches the log escaped (engine::PeerText). Codes added
// with AddIgnoreCommand are never logged (messages that carry the login
// token must be added). Main thread only, apart from the client's log lines,
// which reach the log through the MainThreadDispatcher.
class QuarloSocketConnector {
public:
    static constexpr int32_t MaxMessageSize = 65536;
    // How long Disconnect waits for the Disconnected event, in frame time.
    static constexpr engine::Duration DisconnectTimeout = std::chrono::seconds(5);

    // Not connected. Subscribes to QuarloBackgroundController::Instance()
    // when there is one (a Warn line says so when there is none).
    QuarloSocketConnector(std::string host, int32_t port);
    // Closes the connection (joining the client's threads) and unsubscribes.
    // A Connect or Disconnect still pending then never completes.
    ~QuarloSocketConnector();
    QuarloSocketConnector(const QuarloSocketConnector&) = delete;
    QuarloSocketConnector& operator=(const QuarloSocketConnector&) = delete;

    // Raised with true just before a connection attempt starts, with false
    // just before a disconnection is asked for. Invoked directly: a throwing
    // subscriber fails that Connect or Disconnect.
    engine::Event<bool> OnClientConnectionStartChange;
    // Raised with true when the connection is established, with false when it
    // ends or an attempt fails. Each subscriber is guarded.
    engine::Event<bool> OnClientConnectionChange;

    // Starts a fresh client and connects it. A connection still open or being
    // made is closed first, its threads joined; if it had been reported
    // connected, its end is reported (OnClientConnectionChange false) before
    // the new attempt. Yields true when connected, false when the attempt
    // failed; there is no time limit of its own.
    engine::Task<bool> Connect();
    // Closes the connection. Yields true at once when the current client's
    // connection has already ended and its end was reported; otherwise true
    // when the Disconnected event came within DisconnectTimeout, false when
    // it did not (also when nothing was ever connected).
    engine::Task<bool> Disconnect();
    // Encodes and sends message; dropped silently in the background. Dropped
    // when not connected: one Warn at the first of an outage, and one that
    // counts them once connected again. The client refuses (with its own log
    // line) what is longer than 65,535 bytes or finds its queue full. A sent
    // message is logged at Debug unless its code is ignored.
    void Send(const MMessage& message);
    // Keeps sent and received messages with this code out of the log.
    void AddIgnoreCommand(std::string code);

    // The per-frame drain.
    void OnUpdate();
    // Whether the current client has an open connection.
    bool IsConnected() const;

    void OnGoingToBackground();
    void OnReturningFromBackground(bool timedOut, engine::Duration timeAway);
    // Closes the current client at once.
    void OnQuit();

private:
    bool IsIgnored(const std::string& code) const;
    std::string SocketIdText() const;
    void HandleData(const engine::Bytes& payload);
    // Completes with the flag of the next OnClientConnectionChange.
    engine::TaskCompletionSource<bool> AwaitNextConnectionChange();
    void CloseCurrentClient();

    Decoder decoder{'{', '}', ','};
    Encoder encoder{'{', '}', ','};
    std::string host;
    std::vector<std::string> ignoreLogCommands;
    int32_t port;
    std::unique_ptr<engine::TcpMessageClient> client;
    bool inBackground = false;
    // Whether the current client's connection was reported as established and
    // its end not yet reported.
    bool m_reportedConnected = false;
    // Whether the current client had a connection whose end was reported.
    bool m_connectionEnded = false;
    // Messages dropped since the connection was lost (or before the first).
    size_t m_refusedWhileDisconnected = 0;
    engine::Ref<QuarloBackgroundController> m_background;
};
