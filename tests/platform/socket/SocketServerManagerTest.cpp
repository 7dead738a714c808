#include "platform/socket/QuarloSocketServerManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "SocketTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/socket/MainThreadDispatcher.h"
#include "platform/socket/QuarloBackgroundController.h"
#include "platform/socket/QuarloSocketServerCommandManager.h"
#include "platform/socket/QuarloSocketSettings.h"
#include "support/EngineFixture.h"
#include "support/TestTcpPeer.h"

namespace {

using namespace std::chrono_literals;
using sockettest::RecordingCommand;

constexpr engine::Duration kTick = 10ms;  // frame time of the timing tests

class SocketServerManagerTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        QuarloLogger::ResetClock();
        QuarloLogger::SetMinLoggingLevel(LoggingLevel::Debug);
        port = peer.Listen();
        ASSERT_NE(port, 0);
        settings = sockettest::LoopbackSettings(port);
        QuarloSocketSettings::Current = [this] {
            return std::optional<QuarloSocketSettings>(settings);
        };
        QuarloSocketServerCommandManager::BugReporter =
            [this](const std::string&, const std::string&, const std::string&) { ++bugReports; };
        auto* services = engine::GameObject::Create("Services");
        services->AddComponent<MainThreadDispatcher>();
        services->AddComponent<QuarloBackgroundController>();
        engine::SceneManager::DontDestroyOnLoad(services);
        Step();
    }
    void TearDown() override {
        peer.Stop();
        QuarloSocketServerCommandManager::BugReporter = nullptr;
        QuarloSocketSettings::Current = nullptr;
        EngineFixture::TearDown();
        QuarloLogger::SetMinLoggingLevel(LoggingLevel::Info);
    }

    double Now() { return engine::ToSeconds(Clock().Monotonic()); }

    QuarloSocketServerManager& Manager() {
        QuarloSocketServerManager* m = QuarloSocketServerManager::Instance();
        EXPECT_NE(m, nullptr);
        if (!watching) {
            watching = true;
            m->OnClientConnectionStartChange().Add([this](bool starting) {
                if (starting) {
                    attempts.push_back(Now());
                    connecting = true;
                }
            });
            m->OnClientConnectionChange().Add([this](bool connected) {
                (connected ? connects : disconnects).push_back(Now());
                connecting = false;
            });
            m->OnReconnectFailed().Add([this] { reconnectFailed.push_back(Now()); });
            QuarloSocketServerCommandManager::Instance().OnCommandExecuted.Add(
                [this](QueueTypes, const std::string& code) {
                    if (code == "XX")
                        answers.push_back(Now());
                });
        }
        return *m;
    }

    // Frames of kTick until pred holds. While a connection attempt is on its
    // way, frames take no game time, so the loopback's real latency never
    // shows in the times measured.
    bool Pump(const std::function<bool()>& pred, engine::Duration realTimeout = 60s) {
        const auto deadline = std::chrono::steady_clock::now() + realTimeout;
        while (!pred()) {
            if (std::chrono::steady_clock::now() >= deadline)
                return false;
            Step(connecting ? engine::Duration::zero() : kTick);
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }
    void PumpFor(engine::Duration gameTime) {
        const double until = Now() + engine::ToSeconds(gameTime) - 1e-9;
        EXPECT_TRUE(Pump([&] { return Now() >= until; }));
    }
    // Zero-time frames until something from the network has been handled.
    bool Settle(const std::function<bool()>& pred) {
        return PumpUntil(pred, 3s, engine::Duration::zero());
    }
    // Whether the peer has frame number n (from 0), after a short real wait.
    bool PeerHasFrame(size_t n) {
        Settle([&] { return peer.Frames().size() > n; });
        return peer.Frames().size() > n;
    }
    std::string FrameNumber(size_t n) {
        const auto frames = peer.Frames();
        return frames.size() > n ? frames[n].payload : std::string();
    }
    // The peer gets echo frame n at time due (within a frame), not before.
    void ExpectEchoAt(size_t n, double due) {
        PumpFor(engine::Seconds(due - Now() - 0.02));
        EXPECT_FALSE(PeerHasFrame(n)) << "frame " << n << " came early";
        PumpFor(engine::Seconds(due - Now() + 0.011));
        ASSERT_TRUE(PeerHasFrame(n)) << "frame " << n << " did not come";
        EXPECT_EQ(FrameNumber(n), "XX{}");
    }

    void ConnectNow() {
        engine::Task<bool> task = Manager().Connect();
        ASSERT_TRUE(Pump([&] { return task.Completed(); }, 5s));
        ASSERT_TRUE(task.Result());
        ASSERT_TRUE(peer.AcceptOne(2000ms));
    }

    std::shared_ptr<RecordingCommand> Register(const std::string& code, QueueTypes kind) {
        auto command = std::make_shared<RecordingCommand>(kind, ran);
        QuarloSocketServerCommandManager::Instance().RegisterCommand(code, command);
        return command;
    }

    // Two Game messages: the first runs and locks Game, the second waits.
    void OneRunningOneWaiting() {
        Register("G1", QueueTypes::Game);
        ConnectNow();
        ASSERT_TRUE(peer.Send("G1{a}"));
        ASSERT_TRUE(peer.Send("G1{b}"));
        ASSERT_TRUE(Settle([&] { return ran.size() == 1; }));
        std::this_thread::sleep_for(300ms);
        Step(engine::Duration::zero());
        ASSERT_EQ(ran, (std::vector<std::string>{"G1:a"}));
    }

    TestTcpPeer peer;
    uint16_t port = 0;
    QuarloSocketSettings settings;
    bool watching = false;
    bool connecting = false;
    std::vector<double> attempts, connects, disconnects, reconnectFailed, answers;
    std::vector<std::string> ran;
    int bugReports = 0;
};

TEST_F(SocketServerManagerTest, AnAnsweredEchoKeepsTheLinkUpQuietly) {
    ConnectNow();
    // The first echo a second after the connection, then a second after each
    // answer: with answers 0.2 s late, one echo every 1.2 s.
    double due = connects[0] + 1.0;
    for (size_t i = 0; i < 3; ++i) {
        ExpectEchoAt(i, due);
        PumpFor(200ms);
        ASSERT_TRUE(peer.Send("XX{}"));
        ASSERT_TRUE(Settle([&] { return answers.size() == i + 1; }));
        due = answers[i] + 1.0;
        if (i > 0) {
            EXPECT_NEAR(answers[i] - answers[i - 1], 1.2, 0.025);
        }
    }
    peer.AutoEcho("XX");
    PumpFor(12s);
    EXPECT_TRUE(disconnects.empty());
    EXPECT_FALSE(Logs().Contains("code=XX"));
    EXPECT_FALSE(Logs().Contains("failed to respond"));
}

TEST_F(SocketServerManagerTest, ASilentServerLeadsToTheReconnectSeriesAndOneGiveUp) {
    ExpectErrors({"QuarloSocketServerManager failed to connect.", "cannot connect"});
    ConnectNow();
    ASSERT_TRUE(Pump([&] {
        return Logs().Contains(
            "SocketServerManager, echoMessage failed to respond in the DisconnectThreshold - "
            "10 seconds");
    }));
    const double missed = Now();
    // The client was closed in that same frame; from now on the port refuses.
    peer.Stop();
    EXPECT_NEAR(missed - connects[0], 11.0, 0.015);

    ASSERT_TRUE(Pump([&] { return !reconnectFailed.empty(); }));
    PumpFor(3s);
    ASSERT_EQ(attempts.size(), 5u);  // the first connection, then four attempts
    // The disconnection is confirmed a frame later, then a pause below 0.5 s.
    EXPECT_GT(attempts[1] - missed, 0.0);
    EXPECT_LT(attempts[1] - missed, 0.5 + 0.025);
    for (size_t i = 2; i < attempts.size(); ++i)
        EXPECT_NEAR(attempts[i] - attempts[i - 1], 0.5, 0.015) << i;
    ASSERT_EQ(reconnectFailed.size(), 1u);
    EXPECT_NEAR(reconnectFailed[0] - attempts[4], 0.5, 0.015);
    EXPECT_TRUE(Logs().Contains("Try reconnecting to socket. #4"));
    EXPECT_TRUE(Logs().Contains("Failed reconnecting to socket. No more reconnection tries"));
    EXPECT_TRUE(Logs().Contains("QuarloSocketServerManager disconnected successfully."));
}

TEST_F(SocketServerManagerTest, AMissedAnswerReconnectsWhenTheServerIsThere) {
    ConnectNow();
    ASSERT_TRUE(Pump([&] { return connects.size() == 2; }));
    // The client may see its connection before the peer's thread counts it.
    EXPECT_TRUE(Pump([&] { return peer.AcceptedCount() == 2; }));
    EXPECT_GT(connects[1] - connects[0], 11.0);
    EXPECT_LT(connects[1] - connects[0], 11.0 + 0.5 + 0.025);
    EXPECT_EQ(attempts.size(), 2u);
    // The keep-alive runs again on the new connection.
    ExpectEchoAt(peer.Frames().size(), connects[1] + 1.0);
    EXPECT_TRUE(reconnectFailed.empty());
}

TEST_F(SocketServerManagerTest, ALostConnectionClearsTheQueuesAndTheKeepAliveReconnects) {
    OneRunningOneWaiting();
    peer.CloseConnection();
    ASSERT_TRUE(Settle([&] { return disconnects.size() == 1; }));
    QuarloSocketServerCommandManager::Instance().EnableCommandsQueue(QueueTypes::Game, "test");
    EXPECT_TRUE(Logs().Contains("but queue was empty"));
    EXPECT_EQ(ran, (std::vector<std::string>{"G1:a"}));

    // No answer can come now: the deadline runs out, the disconnection of a
    // closed client completes at once, and the series reconnects.
    ASSERT_TRUE(Pump([&] { return connects.size() == 2; }));
    // The client may see its connection before the peer's thread counts it.
    EXPECT_TRUE(Pump([&] { return peer.AcceptedCount() == 2; }));
    EXPECT_LT(connects[1] - connects[0], 11.0 + 0.5 + 0.025);
    EXPECT_EQ(bugReports, 0);
    EXPECT_EQ(ran, (std::vector<std::string>{"G1:a"}));
}

TEST_F(SocketServerManagerTest, AKilledAndRestartedServerIsReachedWithinTheDeadlinePlusAnInterval) {
    ConnectNow();
    // The server dies; it is back 1.3 s later on the same port.
    peer.Stop();
    ASSERT_TRUE(Settle([&] { return disconnects.size() == 1; }));
    PumpFor(1300ms);
    TestTcpPeer revived;
    ASSERT_EQ(revived.Listen(port), port);
    ASSERT_TRUE(Pump([&] { return connects.size() == 2; }));
    EXPECT_TRUE(revived.AcceptOne(2000ms));
    // The deadline (1 s to the echo, 10 s for its answer), then a pause below
    // one reconnect interval: no wait for a disconnection of a closed client.
    EXPECT_GT(connects[1] - connects[0], 11.0);
    EXPECT_LT(connects[1] - connects[0], 11.0 + 0.5 + 0.025);
    EXPECT_EQ(attempts.size(), 2u);
    EXPECT_FALSE(Logs().Contains("failed to disconnect"));
    EXPECT_TRUE(Logs().Contains("QuarloSocketServerManager disconnected successfully."));
    revived.Stop();
}

TEST_F(SocketServerManagerTest, ADisconnectAskedForEndsTheKeepAliveWithoutReconnecting) {
    OneRunningOneWaiting();
    engine::Task<bool> disconnecting = Manager().Disconnect();
    ASSERT_TRUE(Settle([&] { return disconnecting.Completed(); }));
    EXPECT_TRUE(disconnecting.Result());
    EXPECT_FALSE(Manager().IsConnected());
    PumpFor(15s);
    EXPECT_TRUE(peer.Frames().empty());
    EXPECT_EQ(peer.AcceptedCount(), 1);
    EXPECT_EQ(bugReports, 0);
    EXPECT_EQ(ran, (std::vector<std::string>{"G1:a"}));
}

TEST_F(SocketServerManagerTest, ADisconnectAskedForAfterALossAlsoEndsTheKeepAlive) {
    ConnectNow();
    peer.CloseConnection();
    ASSERT_TRUE(Settle([&] { return disconnects.size() == 1; }));
    engine::Task<bool> disconnecting = Manager().Disconnect();
    ASSERT_TRUE(Settle([&] { return disconnecting.Completed(); }));
    // Past the echo's deadline: no reconnection series starts.
    PumpFor(15s);
    EXPECT_EQ(connects.size(), 1u);
    EXPECT_EQ(attempts.size(), 1u);
    EXPECT_EQ(peer.AcceptedCount(), 1);
}

TEST_F(SocketServerManagerTest, BackgroundStopsTheKeepAliveAndTheReturnStartsItAfresh) {
    Register("N1", QueueTypes::None);
    ConnectNow();
    PumpFor(500ms);
    GoToBackground();
    AdvanceWallClock(60s);
    ASSERT_TRUE(peer.Send("N1{while away}"));
    std::this_thread::sleep_for(300ms);
    ReturnFromBackground();
    const double back = Now();
    Step(kTick);
    EXPECT_EQ(ran, (std::vector<std::string>{"N1:while away"}));
    // A fresh cycle: the minute away does not count toward its first wait.
    ExpectEchoAt(0, back + 1.0);
    EXPECT_FALSE(Logs().Contains("failed to respond"));
}

struct TuningCase {
    const char* name;
    float keepAlive;
    int32_t disconnect;
    int32_t reconnectMs;
    float expectedKeepAlive;
    float expectedDisconnect;
    int32_t expectedReconnectMs;
    size_t warnings;
};

class SocketServerManagerTuning : public SocketServerManagerTest,
                                  public ::testing::WithParamInterface<TuningCase> {};

TEST_P(SocketServerManagerTuning, NonPositiveIntervalsFallBackToTheDefaults) {
    const TuningCase& c = GetParam();
    settings.connectionKeepAliveInterval = c.keepAlive;
    settings.disconnectThreshold = c.disconnect;
    settings.reconnectInterval = c.reconnectMs;
    settings.reconnectionAttemptsThreshold = 5;
    Manager();
    EXPECT_EQ(QuarloSocketServerManager::ConnectionCheckInterval, c.expectedKeepAlive);
    EXPECT_EQ(QuarloSocketServerManager::DisconnectThreshold, c.expectedDisconnect);
    EXPECT_EQ(QuarloSocketServerManager::SocketReconnectInterval, c.expectedReconnectMs);
    EXPECT_EQ(QuarloSocketServerManager::ReconnectionAttemptThreshold, 5);
    EXPECT_EQ(Logs().Count(engine::LogType::Warning), c.warnings);
}

INSTANTIATE_TEST_SUITE_P(Settings, SocketServerManagerTuning,
                         ::testing::Values(TuningCase{"Given", 2.5f, 7, 250, 2.5f, 7.0f, 250, 0},
                                           TuningCase{"Zero", 0.0f, 0, 0, 1.0f, 10.0f, 500, 3},
                                           TuningCase{"Negative", -1.0f, -3, -20, 1.0f, 10.0f, 500,
                                                      3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SocketServerManagerTest, OneManagerThatSurvivesSceneLoads) {
    QuarloSocketServerManager* first = &Manager();
    EXPECT_EQ(first->GameObject().Name(), "QuarloGameServerManager");
    EXPECT_EQ(first->GameObject().Scene(), engine::SceneManager::PersistentScene());
    EXPECT_EQ(QuarloSocketServerManager::Instance(), first);
    // The endpoint is read once: a later environment does not move it.
    settings.port = 1;
    Step();
    EXPECT_EQ(QuarloSocketServerManager::Instance(), first);
    EXPECT_EQ(QuarloSocketServerManager::Port, port);
}

TEST_F(SocketServerManagerTest, WithoutSocketDetailsThereIsNoManager) {
    ExpectErrors({"has no socket details"});
    QuarloSocketSettings::Current = nullptr;
    EXPECT_EQ(QuarloSocketServerManager::Instance(), nullptr);
    Step();
}

TEST_F(SocketServerManagerTest, QuitClosesTheConnectionAtOnce) {
    ConnectNow();
    Loop().Shutdown();
    EXPECT_TRUE(peer.WaitForClientClose(2000ms));
}

}  // namespace
