#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Duration.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/tasks/CancellationTokenSource.h"
#include "engine/tasks/Task.h"
#include "platform/socket/IQuarloSocketServerManager.h"
#include "platform/socket/MMessage.h"

class QuarloBackgroundController;
class QuarloSocketConnector;

// The process-wide owner of the game-server socket, on a persistent object
// "QuarloGameServerManager". It creates the one QuarloSocketConnector from
// the environment's socket settings, drains it every frame, and adds the
// policy the connector lacks:
//   - keep-alive: ConnectionCheckInterval seconds after each connection or
//     answer it sends "XX{}" and allows DisconnectThreshold seconds for any
//     "XX" to come back (real time, so time scaling does not stretch it);
//   - a missed answer: Disconnect, a random pause below
//     SocketReconnectInterval ms, then a reconnection series of up to
//     ReconnectionAttemptThreshold + 1 attempts SocketReconnectInterval ms
//     apart, which raises OnReconnectFailed once when it gives up;
//   - every end of a connection clears the command queues, so no stale match
//     message runs after a reconnection;
//   - in the background the keep-alive stops; on the return it restarts when
//     the client still reports a connection.
//
// Creation fails (Instance gives nullptr, with an Error line) when the
// environment has no socket details. Host and port are read once: a later
// change of environment does not move an existing manager. Main thread only.
class QuarloSocketServerManager : public engine::Component, public IQuarloSocketServerManager {
public:
    static constexpr float DefaultConnectionCheckInterval = 1;
    static constexpr float DefaultDisconnectThreshold = 10;
    static constexpr int32_t DefaultReconnectionAttemptThreshold = 3;
    static constexpr int32_t DefaultSocketReconnectInterval = 500;

    // The tuning in use. The initial values hold until the first manager is
    // created, which takes the environment's; an environment value that is
    // not a positive time falls back to the default with a Warn line.
    static inline float ConnectionCheckInterval = DefaultConnectionCheckInterval;
    static inline float DisconnectThreshold = DefaultDisconnectThreshold;
    static inline int32_t ReconnectionAttemptThreshold = DefaultReconnectionAttemptThreshold;
    static inline int32_t SocketReconnectInterval = DefaultSocketReconnectInterval;
    // The endpoint; when set before the first manager is created, it wins
    // over the environment's.
    static inline std::optional<std::string> Host;
    static inline std::optional<int32_t> Port;

    // The manager, created on first use; nullptr when it cannot be created.
    static QuarloSocketServerManager* Instance();
    // The manager if one lives, never creating one: for reading its state
    // and for leaving it, also while the world shuts down.
    static QuarloSocketServerManager* Existing() { return instance.Get(); }

    engine::Event<bool>& OnClientConnectionChange() override { return m_onClientConnectionChange; }
    // Raised before every connect (true) and disconnect (false).
    engine::Event<bool>& OnClientConnectionStartChange() { return m_onClientConnectionStartChange; }
    engine::Event<>& OnReconnectFailed() override { return m_onReconnectFailed; }

    void AddIgnoreCommand(const std::string& commandCode) override;
    void Send(const MMessage& message) override;
    engine::Task<bool> Connect() override;
    engine::Task<bool> Disconnect() override;
    bool IsConnected() const override;

protected:
    void Created() override;
    void Update() override;
    void ApplicationQuit() override;
    void Destroyed() override;

private:
    static void ResetSettingsWithTheWorld();
    bool Configure();
    void WhenClientConnectionChanged(bool connected);
    void StartKeepalive();
    void EndKeepalive();
    void OnEchoAnswer();
    void OnBackFromBackground(bool timedOut, engine::Duration timeAway);
    engine::Task<void> KeepaliveCycle(engine::CancellationToken token);
    engine::Task<void> TryReconnect();

    static inline engine::InstanceSlot<QuarloSocketServerManager> instance;

    engine::Event<bool> m_onClientConnectionChange;
    engine::Event<bool> m_onClientConnectionStartChange;
    engine::Event<> m_onReconnectFailed;
    std::unique_ptr<QuarloSocketConnector> connector;
    std::optional<MMessage> echoMessage;
    bool isManualDisconnected = false;
    engine::CancellationTokenSource keepaliveCancelTokenSource;
    int32_t reconnectionAttempts = 0;
    engine::Ref<QuarloBackgroundController> m_background;
};
