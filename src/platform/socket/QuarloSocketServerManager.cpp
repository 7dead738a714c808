/*
 * Keeps one game-server connection alive and restores it when the server stops answering. Created
 * reads the settings, claims the instance slot and subscribes to the connector, whose connection
 * changes then start the keep-alive or clear the command queues. A keep-alive run is a single
 * pass: wait, send the echo, wait for the deadline; an answer arrives through the command manager,
 * cancels that run and starts the next. A run that reaches its deadline disconnects and hands over
 * to TryReconnect, which repeats until it succeeds or gives up. Coroutines hold a Ref to the
 * manager and test it after each wait, as the object may be destroyed meanwhile.
 */
#include "platform/socket/QuarloSocketServerManager.h"

#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/WorldScoped.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"
#include "platform/common/GeneralUtilities.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/socket/QuarloBackgroundController.h"
#include "platform/socket/QuarloEchoCommand.h"
#include "platform/socket/QuarloSocketConnector.h"
#include "platform/socket/QuarloSocketServerCommandManager.h"
#include "platform/socket/QuarloSocketSettings.h"
#include "platform/socket/SimpleParam.h"

namespace {

// A zero or negative interval would turn the keep-alive or the reconnection
// into a storm of messages or attempts: such a setting takes the default.
// perSecond: how many of the value's units make a second.
template <typename T>
T UsableOrDefault(const char* name, T value, T fallback, double perSecond = 1.0) {
    // The division is for the check alone; the value is returned in its own unit. A reconnect
    // interval of 500 with perSecond 1000 is tested as 0.5 seconds and returned as 500.
    if (GeneralUtilities::IsUsableDelaySeconds(static_cast<double>(value) / perSecond))
        return value;
    QuarloLogger::WarnFormat("Socket setting {0} is {1}; using the default {2}", name, value,
                             fallback);
    return fallback;
}

engine::Duration MillisecondsOf(float seconds) {
    return engine::Milliseconds(GeneralUtilities::ToMiliseconds(seconds));
}

}  // namespace

// These settings are static and outlive a manager. Host and Port must be emptied as well, because
// Configure fills them only when they are empty and would otherwise keep the previous world's
// endpoint.
void QuarloSocketServerManager::ResetSettingsWithTheWorld() {
    engine::ResetWithWorld<QuarloSocketServerManager>([] {
        ConnectionCheckInterval = DefaultConnectionCheckInterval;
        DisconnectThreshold = DefaultDisconnectThreshold;
        ReconnectionAttemptThreshold = DefaultReconnectionAttemptThreshold;
        SocketReconnectInterval = DefaultSocketReconnectInterval;
        Host.reset();
        Port.reset();
    });
}

QuarloSocketServerManager* QuarloSocketServerManager::Instance() {
    if (QuarloSocketServerManager* live = instance.Get())
        return live;
    engine::GameObject* object = engine::GameObject::Create("QuarloGameServerManager");
    engine::SceneManager::DontDestroyOnLoad(object);
    object->AddComponent<QuarloSocketServerManager>();
    // The slot is read again because Created claims it only after Configure succeeds. After a
    // failure it is still empty, so the caller gets nullptr and the next call tries again with a
    // new object.
    return instance.Get();
}

void QuarloSocketServerManager::Created() {
    ResetSettingsWithTheWorld();
    // Tested before Configure, so a duplicate does not overwrite the settings the live manager is
    // using.
    if (instance.Get() != nullptr) {
        QuarloLogger::Warn("QuarloSocketServerManager already exists; the new one is destroyed");
        engine::Destroy(&GameObject());
        return;
    }
    if (!Configure()) {
        engine::Destroy(&GameObject());
        return;
    }
    instance.Claim(this);

    connector = std::make_unique<QuarloSocketConnector>(*Host, *Port);
    // The lambdas can capture this directly: the connector belongs to this manager and is reset in
    // Destroyed.
    connector->OnClientConnectionStartChange.Add(
        [this](bool starting) { m_onClientConnectionStartChange.InvokeDirect(starting); });
    connector->OnClientConnectionChange.Add(
        [this](bool connected) { m_onClientConnectionChange.InvokeDirect(connected); });
    connector->OnClientConnectionChange.Add(
        this, &QuarloSocketServerManager::WhenClientConnectionChanged);

    if (QuarloBackgroundController* background = QuarloBackgroundController::Instance()) {
        // Kept as a Ref so that Destroyed unsubscribes only if the controller still lives. Without
        // a controller the keep-alive simply runs on regardless of the background.
        m_background = background;
        background->OnGoingToBackground.Add(this, &QuarloSocketServerManager::EndKeepalive);
        background->OnBackFromBackground.Add(this,
                                             &QuarloSocketServerManager::OnBackFromBackground);
    }
}

// Without settings it returns before changing anything. On success Host and Port both hold a
// value, which Created relies on when it dereferences them for the connector.
bool QuarloSocketServerManager::Configure() {
    const std::optional<QuarloSocketSettings> settings =
        QuarloSocketSettings::OfCurrentEnvironment();
    if (!settings) {
        QuarloLogger::Error(
            "QuarloSocketServerManager cannot be created: the current environment has no socket "
            "details");
        return false;
    }
    if (!Host)
        Host = settings->host;
    if (!Port)
        Port = settings->port;
    DisconnectThreshold =
        UsableOrDefault("DisconnectThreshold", static_cast<float>(settings->disconnectThreshold),
                        DefaultDisconnectThreshold);
    ConnectionCheckInterval =
        UsableOrDefault("ConnectionKeepAliveInterval", settings->connectionKeepAliveInterval,
                        DefaultConnectionCheckInterval);
    // This is a count and not a delay, so it skips the check for usable times. With 0,
    // TryReconnect gives up after its first failed attempt.
    ReconnectionAttemptThreshold = settings->reconnectionAttemptsThreshold;
    SocketReconnectInterval = UsableOrDefault("ReconnectInterval", settings->reconnectInterval,
                                              DefaultSocketReconnectInterval, 1000.0);
    return true;
}

// The connector is missing when Created stopped early and after Destroyed, so this method and the
// other forwarding ones test for it first.
void QuarloSocketServerManager::Update() {
    if (connector)
        connector->OnUpdate();
}

void QuarloSocketServerManager::ApplicationQuit() {
    if (connector)
        connector->OnQuit();
}

void QuarloSocketServerManager::Destroyed() {
    if (QuarloBackgroundController* background = m_background.Get()) {
        background->OnGoingToBackground.Remove(this, &QuarloSocketServerManager::EndKeepalive);
        background->OnBackFromBackground.Remove(this,
                                                &QuarloSocketServerManager::OnBackFromBackground);
    }
    // The source is not renewed as EndKeepalive does, since no further run is to start from this
    // object.
    keepaliveCancelTokenSource.Cancel();
    connector.reset();
}

void QuarloSocketServerManager::AddIgnoreCommand(const std::string& commandCode) {
    if (connector)
        connector->AddIgnoreCommand(commandCode);
}

void QuarloSocketServerManager::Send(const MMessage& message) {
    if (connector)
        connector->Send(message);
}

bool QuarloSocketServerManager::IsConnected() const {
    return connector && connector->IsConnected();
}

// Nothing of this object is touched after the await, so the rest of the coroutine does not depend
// on the manager still being alive.
engine::Task<bool> QuarloSocketServerManager::Connect() {
    QuarloLogger::Debug("QuarloSocketServerManager connecting...");
    if (!connector) {
        QuarloLogger::Error("QuarloSocketServerManager failed to connect.");
        co_return false;
    }
    const bool connected = co_await connector->Connect();
    if (connected)
        QuarloLogger::Debug("QuarloSocketServerManager connected successfully.");
    else
        QuarloLogger::Error("QuarloSocketServerManager failed to connect.");
    co_return connected;
}

engine::Task<bool> QuarloSocketServerManager::Disconnect() {
    QuarloLogger::Debug("Socket disconnecting...");
    // Set before the connector is asked to disconnect, so that WhenClientConnectionChanged sees a
    // deliberate end and stops the keep-alive. It stays set until the next connection is reported.
    isManualDisconnected = true;
    // A link already lost reports no second change, so the keep-alive left
    // running by the loss would reconnect a client that asked to leave.
    if (!IsConnected())
        EndKeepalive();
    if (!connector) {
        QuarloLogger::Error("QuarloSocketServerManager failed to disconnect.");
        co_return false;
    }
    const bool disconnected = co_await connector->Disconnect();
    if (disconnected)
        QuarloLogger::Debug("QuarloSocketServerManager disconnected successfully.");
    else
        QuarloLogger::Error("QuarloSocketServerManager failed to disconnect.");
    co_return disconnected;
}

void QuarloSocketServerManager::WhenClientConnectionChanged(bool connected) {
    if (connected) {
        // Cleared on each new connection; otherwise a later accidental loss would pass for a
        // requested one, and the keep-alive that leads to the reconnection would be stopped.
        isManualDisconnected = false;
        StartKeepalive();
        return;
    }
    QuarloSocketServerCommandManager::Instance().ClearCommandsQueues();
    // A connection lost without Disconnect keeps the keep-alive running: its
    // deadline leads to the reconnection.
    if (isManualDisconnected)
        EndKeepalive();
}

void QuarloSocketServerManager::StartKeepalive() {
    // echoMessage also serves as the mark that the one-time setup is done. Later connections skip
    // this block; registering "XX" again would be refused with an Error line.
    if (!echoMessage) {
        echoMessage.emplace("XX");
        echoMessage->Params.push_back(std::make_shared<SimpleParam>(std::string()));
        QuarloSocketServerCommandManager::Instance().RegisterCommand(
            "XX", std::make_shared<QuarloEchoCommand>(
                      [self = engine::Ref<QuarloSocketServerManager>(this)] {
                          if (QuarloSocketServerManager* manager = self.Get())
                              manager->OnEchoAnswer();
                      }));
        if (connector)
            connector->AddIgnoreCommand("XX");
    }
    // Ends any earlier run, so that two never send side by side, and must come before Token() so
    // that the new run gets the token of the fresh source.
    EndKeepalive();
    engine::Forget(KeepaliveCycle(keepaliveCancelTokenSource.Token()),
                   "QuarloSocketServerManager.Keepalive");
}

// A cancelled source stays cancelled, so it is replaced for the next run. A run already under way
// keeps the old token and stops at its next check.
void QuarloSocketServerManager::EndKeepalive() {
    keepaliveCancelTokenSource.Cancel();
    keepaliveCancelTokenSource = engine::CancellationTokenSource();
}

// Cancels the run that is waiting for the deadline and begins a new one. With an interval of 1
// second, an answer arriving 0.2 seconds after the echo puts the next echo 1.2 seconds after the
// previous one.
void QuarloSocketServerManager::OnEchoAnswer() {
    EndKeepalive();
    engine::Forget(KeepaliveCycle(keepaliveCancelTokenSource.Token()),
                   "QuarloSocketServerManager.Keepalive");
}

void QuarloSocketServerManager::OnBackFromBackground(bool /*timedOut*/,
                                                     engine::Duration /*timeAway*/) {
    if (IsConnected())
        StartKeepalive();
}

// With the defaults, a run that starts at 0 s sends its echo at 1 s and, if nothing cancels it,
// disconnects at 11 s. It does not loop: OnEchoAnswer starts the next run.
engine::Task<void> QuarloSocketServerManager::KeepaliveCycle(engine::CancellationToken token) {
    const engine::Ref<QuarloSocketServerManager> self(this);
    engine::Task<bool> checked =
        engine::Delay(MillisecondsOf(ConnectionCheckInterval), token, engine::TimeSource::Realtime);
    // A false result means the delay was cancelled, so the run ends without sending.
    if (!co_await checked)
        co_return;
    if (!self || token.IsCancellationRequested())
        co_return;
    // echoMessage is set by this point, because StartKeepalive fills it before it starts a run and
    // before it registers the command that leads to OnEchoAnswer.
    Send(*echoMessage);
    engine::Task<bool> waited =
        engine::Delay(MillisecondsOf(DisconnectThreshold), token, engine::TimeSource::Realtime);
    if (!co_await waited)
        co_return;
    if (!self || token.IsCancellationRequested())
        co_return;
    QuarloLogger::DebugFormat(
        "SocketServerManager, echoMessage failed to respond in the DisconnectThreshold - {0} "
        "seconds",
        DisconnectThreshold);
    // From here on the run is no longer cancellable: the disconnection ends
    // the keep-alive itself, and the reconnection must still follow.
    co_await Disconnect();
    if (!self)
        co_return;
    // Takes an empty token because the disconnection has cancelled the keep-alive's own; with that
    // one the pause would end at once. The random length keeps clients that lost the server
    // together from all returning at the same moment.
    co_await engine::Delay(engine::Milliseconds(engine::Random::Range(0, SocketReconnectInterval)),
                           {}, engine::TimeSource::Realtime);
    if (!self)
        co_return;
    engine::Forget(TryReconnect(), "QuarloSocketServerManager.TryReconnect");
}

// Makes one attempt per run; reconnectionAttempts carries the count of failures from run to run.
// On success the connection change itself restarts the keep-alive, so nothing more than the count
// is reset here.
engine::Task<void> QuarloSocketServerManager::TryReconnect() {
    const engine::Ref<QuarloSocketServerManager> self(this);
    const bool connected = co_await Connect();
    if (!self)
        co_return;
    if (connected) {
        reconnectionAttempts = 0;
        co_return;
    }
    ++reconnectionAttempts;
    co_await engine::Delay(engine::Milliseconds(SocketReconnectInterval), {},
                           engine::TimeSource::Realtime);
    if (!self)
        co_return;
    QuarloLogger::Debug("Try reconnecting to socket. #" + std::to_string(reconnectionAttempts));
    // The count already includes the attempt that just failed. With a threshold of 3, failures 1
    // to 3 each lead to another attempt and the fourth, 4 > 3, ends the series. The pause above
    // runs after that last failure too, so the event comes one interval later.
    if (reconnectionAttempts > ReconnectionAttemptThreshold) {
        // Reset before the event is raised, so a later series starts again from zero.
        reconnectionAttempts = 0;
        QuarloLogger::Debug("Failed reconnecting to socket. No more reconnection tries");
        m_onReconnectFailed.InvokeDirect();
        co_return;
    }
    // Started as a separate task and not awaited, so this coroutine finishes and a long series
    // does not build up a chain of waiting ones.
    engine::Forget(TryReconnect(), "QuarloSocketServerManager.TryReconnect");
}
