#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "TableFixture.h"
#include "cardgame/RecordingPopupHost.h"
#include "cardgame/services/SceneService.h"
#include "cardgame/services/SocketCommunicationService.h"
#include "cardgame/services/TaskUtils.h"
#include "engine/core/Destroy.h"
#include "engine/core/SceneManager.h"
#include "engine/tasks/Task.h"
#include "platform/analytics/QuarloPlatformAnalytics.h"
#include "platform/locator/QO.h"
#include "platform/rest/QuarloRestClient.h"
#include "platform/socket/MainThreadDispatcher.h"
#include "platform/socket/QuarloBackgroundController.h"
#include "platform/socket/QuarloSocketServerCommandManager.h"
#include "platform/socket/QuarloSocketServerManager.h"
#include "platform/socket/QuarloSocketSettings.h"
#include "platform/socket/SocketTestSupport.h"
#include "support/RecordingProvider.h"
#include "support/TableSocketLink.h"
#include "support/TestTcpPeer.h"

namespace {

using namespace std::chrono_literals;

constexpr const char* kToken = "tok-7f3a-secret";

// The table's socket service against a loopback peer, with analytics
// recorded on "Game", "Development" and "GameStats".
class SocketServiceTest : public TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        QuarloLogger::SetMinLoggingLevel(LoggingLevel::Debug);
        port = peer.Listen();
        ASSERT_NE(port, 0);
        sockettest::UseSettings(sockettest::LoopbackSettings(port));
        sockettest::MakeSocketPlatform();
        QO::C().Analytics().AddProvider(std::make_shared<RecordingProvider>(
            "Rec", std::vector<std::string>{"Game", "Development", "GameStats"}, sent));
        QO::C().Analytics().SetInitializedCompleted();
        QuarloRestClient::SetLoginToken(std::string(kToken));
        Step();
    }
    void TearDown() override {
        peer.Stop();
        QuarloSocketSettings::Current = nullptr;
        QuarloRestClient::SetLoginToken(std::nullopt);
        TableFixture::TearDown();
        QuarloLogger::SetMinLoggingLevel(LoggingLevel::Info);
    }

    SocketCommunicationService& MakeService() {
        SocketCommunicationService* socket = nullptr;
        CreateTable("Services", [&](engine::GameObject& services, ServiceProvider& provider) {
            socket = &services.AddComponent<SocketCommunicationService>();
            provider.SocketCommunicationService = engine::Ref<SocketCommunicationService>(socket);
        });
        return *socket;
    }

    void Connect(SocketCommunicationService& socket) {
        ASSERT_TRUE(table_socket::ConnectToPeer(
            socket, peer, [this](const std::function<bool()>& done) { return StepUntil(done); }));
        StepFrames(2);
    }

    // Frames until pred holds, each a short real wait for the loopback; the
    // socket's keep-alive and reconnect series run on the frames' clock.
    template <typename Pred>
    bool StepUntil(Pred pred, engine::Duration dt = engine::Duration::zero()) {
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (!pred()) {
            if (std::chrono::steady_clock::now() >= deadline)
                return false;
            Step(dt);
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }

    bool Sent(const std::string& event) {
        for (const auto& line : sent)
            if (line == event)
                return true;
        return false;
    }

    // The socket gives up its reconnect series: "Game:Disconnect", the Warn
    // line, popups closed (with a host), every task dropped, "Lobby" asked
    // for behind the transition (with a host).
    void ExpectGivenUpSeries(bool withHost) {
        std::vector<std::string> calls;
        RecordingPopupHost host;
        host.calls = &calls;
        host.transition.TrySetResult();
        if (withHost)
            IPopupGameAdapter::SetHost(&host);
        SocketCommunicationService& socket = MakeService();
        Connect(socket);
        engine::TaskCompletionSource<void> pending;
        engine::Task<void> wait = TaskUtils::DoTask(pending.Task(), "match wait", TaskType::Core);
        auto changed = SceneService::SceneChanged().AddScoped(
            [&](const std::string& name) { calls.push_back("SceneChanged " + name); });
        ExpectErrors({"Lobby", "Failed reconnecting", "connect"});
        peer.Stop();  // every later attempt is refused
        ASSERT_TRUE(StepUntil([&] { return wait.Completed(); }, 50ms));
        StepFrames(2, engine::Duration::zero());
        if (withHost)
            EXPECT_EQ(calls,
                      std::vector<std::string>({"RemoveAllPopups", "SceneChanged Lobby",
                                                "LoadSceneTransition BackToLobbyTransition"}));
        else
            EXPECT_EQ(calls, std::vector<std::string>({"SceneChanged Lobby"}));
        EXPECT_TRUE(Sent("Rec:Game:Disconnect"));
        EXPECT_EQ(LinesWith("Couldn't reconnect, going back to lobby"), 1u);
        IPopupGameAdapter::SetHost(nullptr);
    }

    TestTcpPeer peer;
    uint16_t port = 0;
    std::vector<std::string> sent;
};

}  // namespace

TEST_F(SocketServiceTest, GameIdsLostConnectionsAndTheReconnectRequest) {
    SocketCommunicationService& socket = MakeService();
    Connect(socket);
    EXPECT_TRUE(socket.IsConnected());
    std::vector<int> reconnects;
    int lost = 0;
    auto onReconnect = SocketCommunicationService::SocketRequestReconnect().AddScoped(
        [&](int32_t id) { reconnects.push_back(id); });
    auto onLost = SocketCommunicationService::OnSocketLostConnection().AddScoped([&] { ++lost; });

    // The player is already in game 777.
    ASSERT_TRUE(peer.Send("L1{5,{0,777,3}}"));
    ASSERT_TRUE(StepUntil([&] { return socket.LastGameId() == 777; }));
    EXPECT_TRUE(Sent("Rec:Game:Start"));

    // The reconnect request: exactly [game id, user id, token].
    socket.SendReconnectCommand("777");
    std::optional<std::string> frame;
    for (int i = 0; i < 50 && !(frame && frame->starts_with("G8")); ++i)
        frame = peer.NextFrame(200ms);
    ASSERT_TRUE(frame);
    EXPECT_EQ(*frame, std::string("G8{777,0,") + kToken + "}");

    // The connection lost and back: the game is asked to resume.
    peer.CloseConnection();
    ASSERT_TRUE(StepUntil([&] { return lost == 1 && !reconnects.empty(); }, 10ms));
    EXPECT_EQ(reconnects, std::vector<int>({777}));
    EXPECT_TRUE(Sent("Rec:Game:LostConnection"));
    ASSERT_TRUE(peer.AcceptOne(2000ms));

    // A find-game reply without a game forgets it (the match's steps would
    // release the game queue in between).
    QuarloSocketServerCommandManager::Instance().EnableCommandsQueue(QueueTypes::Game, "test");
    ASSERT_TRUE(peer.Send("L1{0,{0,0,0}}"));
    ASSERT_TRUE(StepUntil([&] { return socket.LastGameId() == -1; }));

    // Lost and back again with no game known: no resume request.
    peer.CloseConnection();
    ASSERT_TRUE(StepUntil([&] { return lost == 2 && socket.IsConnected(); }, 10ms));
    ASSERT_TRUE(peer.AcceptOne(2000ms));
    StepFrames(2, engine::Duration::zero());
    EXPECT_EQ(reconnects.size(), 1u);

    // No line of the run holds the token.
    for (const auto& line : Logs().Lines())
        EXPECT_EQ(line.message.find(kToken), std::string::npos) << line.message;
}

TEST_F(SocketServiceTest, AReconnectSeriesGivenUpLeavesForTheLobby) {
    ExpectGivenUpSeries(true);
}

TEST_F(SocketServiceTest, WithoutAPopupHostTheSeriesGivenUpStillLeaves) {
    ExpectGivenUpSeries(false);
}

TEST_F(SocketServiceTest, DestroyingTheServiceWhileConnectedClosesTheSocket) {
    SocketCommunicationService& socket = MakeService();
    Connect(socket);
    engine::Destroy(&socket.GameObject());
    Step();
    EXPECT_TRUE(StepUntil([&] { return peer.WaitForClientClose(1ms); }));
}

// The socket goes first when the app shuts down: the service that follows
// leaves it without making a new one.
TEST_F(SocketServiceTest, AServiceDestroyedAfterTheSocketMakesNoNewSocket) {
    SocketCommunicationService& socket = MakeService();
    Connect(socket);
    QuarloSocketServerManager* manager = QuarloSocketServerManager::Existing();
    ASSERT_NE(manager, nullptr);
    engine::Destroy(&manager->GameObject());
    Step();
    ASSERT_EQ(QuarloSocketServerManager::Existing(), nullptr);
    EXPECT_FALSE(socket.IsConnected());
    engine::Destroy(&socket.GameObject());
    Step();
    EXPECT_EQ(QuarloSocketServerManager::Existing(), nullptr);
    EXPECT_EQ(Logs().Count(engine::LogType::Warning), 0u);
}
