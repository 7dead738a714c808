// The matchmaking step against the loopback peers: the player signed in on
// the fake game server (user 1001, its token "peer-login-token", the lobby's
// tables from its login), the persistent root's controllers filled by that
// login, "L1" sent through the table's socket service to a TestTcpPeer that
// answers as the game server would, and event 103 reaching "trackEvent".
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "cardgame/matchmaking/GAMEMatchMakingPresenter.h"
#include "cardgame/matchmaking/MatchmakingStep.h"
#include "cardgame/messages/FindGameCommand.h"
#include "cardgame/mock/MockConfiguration.h"
#include "cardgame/services/CameraService.h"
#include "cardgame/services/CoreManager.h"
#include "cardgame/services/SceneService.h"
#include "cardgame/services/ServiceProvider.h"
#include "cardgame/services/SocketCommunicationService.h"
#include "cardgame/services/TaskService.h"
#include "cardgame/services/TaskUtils.h"
#include "cardgame/table/RegisterCardgameTypes.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/data/DataTemplate.h"
#include "engine/data/Types.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "engine/ui/Canvas.h"
#include "lobby/model/LobbyModels.h"
#include "platform/analytics/QuarloPlatformAnalytics.h"
#include "platform/analytics/QuarloRestTrackingController.h"
#include "platform/config/QuarloConfig.h"
#include "platform/config/QuarloConfigManager.h"
#include "platform/locator/QO.h"
#include "platform/socket/MainThreadDispatcher.h"
#include "platform/socket/QuarloBackgroundController.h"
#include "platform/socket/QuarloSocketSettings.h"
#include "platform/socket/SocketTestSupport.h"
#include "platform/user/QuarloPlatformUserController.h"
#include "platform/user/QuarloPlatformUserModel.h"
#include "support/FindGameAnswers.h"
#include "support/RecordingProvider.h"
#include "support/TableSocketLink.h"
#include "support/TestTcpPeer.h"
#include "support/fake_server/FakeServerFixture.h"

namespace {

using namespace std::chrono_literals;

// The template test at the end writes this key out literally in its JSON, so the two must stay the
// same.
constexpr const char* kScreen = "MatchmakingStepTest.Screen";

// The game's presenter as far as the framework sees it: it keeps what
// MatchMakingInit was given.
class TestPresenter : public GAMEMatchMakingPresenter {
public:
    // any_cast needs exactly this pair type. Another context leaves both ids at 0, a null member
    // gives -1, so a failed check tells a wrong type from a missing table or user. The base still
    // runs with the same context afterwards.
    engine::Task<void> MatchMakingInit(const std::any& context) override {
        ++inits;
        using Pair = std::pair<std::shared_ptr<LobbyTableModel>, QuarloPlatformUserModel*>;
        if (const auto* pair = std::any_cast<Pair>(&context)) {
            tableId = pair->first ? pair->first->TableId : -1;
            userId = pair->second ? pair->second->GetID() : -1;
        }
        return GAMEMatchMakingPresenter::MatchMakingInit(context);
    }
    int inits = 0;
    int32_t tableId = 0;
    int64_t userId = 0;

protected:
    // Supplies the plain framework model, since no game-specific model is needed to follow the
    // step.
    void InitModel() override { Model = std::make_shared<MatchMakingModel>(); }
    void UpdateViewOnModelChanged() override {}
};

// The game's step as far as the framework sees it: it records the way back.
class TestStep : public MatchmakingStep {
public:
    // Counts the calls instead of leaving the table, so the objects of a test stay alive after a
    // failed search.
    int returnsToLobby = 0;

protected:
    void ReturnToLobby() override { ++returnsToLobby; }
};

// Builds the whole chain that a search needs: a signed-in user, a selected table, a connected
// socket and the scene's services. The order in SetUp matters, because the later parts read what
// the earlier ones stored.
class MatchmakingStepTest : public FakeServerFixture {
protected:
    void SetUp() override {
        FakeServerFixture::SetUp();
        // SetUp runs before every test, and the guard skips the registration when the key is
        // already known.
        if (!engine::Templates::IsRegistered(kScreen))
            engine::Templates::Register(kScreen, [] {
                // Built detached, with the presenter on a child object. That is why the presenter
                // is searched for among the screen's children later.
                std::unique_ptr<engine::GameObject> screen =
                    engine::GameObject::CreateDetached("Screen");
                engine::GameObject::Create("Presenter", &screen->Transform())
                    ->AddComponent<TestPresenter>();
                return screen;
            });
        // An empty scene is enough: cancelling loads "Lobby" by name, and only the move itself is
        // checked.
        if (!engine::SceneManager::IsRegistered("Lobby"))
            engine::SceneManager::Register("Lobby", [](engine::Scene&) {});

        // The player, the tables and tracking on the fake game server.
        server.SetPlayer("uId", 1001);
        QuarloConfig config;
        config.game.storeID = 7;
        config.remote.sharedAssetsRemoteConfigProviderConfig = "APPSETTINGS";
        ServerEnvironment prod("Prod", {ServerDetails("User", peer.BaseUrl())}, false, true,
                               "cloud-prod");
        // Has to come before the environment is put into the list, which stores a copy: later
        // changes to this local would not reach the stored configuration.
        prod.socketServer.ApplyTuningDefaults(prod.name);
        config.envs.envsList = {prod};
        QuarloConfigManager::Store(config);
        // Reports end up in "sent" with the provider's name and the category in front, as in
        // "Rec:Game:CancelMatchmaking".
        QO::C().Analytics().AddProvider(std::make_shared<RecordingProvider>(
            "Rec", std::vector<std::string>{"Game", "Development"}, sent));
        QO::C().Analytics().SetInitializedCompleted();

        // The game server's socket: no keep-alive within a test's frames.
        const uint16_t port = socketPeer.Listen();
        // Port 0 would mean that the peer is not listening, and the settings below would point
        // nowhere.
        ASSERT_NE(port, 0);
        sockettest::UseSettings(sockettest::QuietLoopbackSettings(port));
        sockettest::MakeSocketPlatform();

        // The persistent root before the sign-in, so that its controllers
        // hear it.
        root = &engine::GameObject::Create("Root")->AddComponent<CoreManager>();
        users = &QuarloPlatformUserController::Initialize(peer.BaseUrl(), 7, peer.BaseUrl(), true);
        // The login must have finished before a table is selected, since the table list comes with
        // it.
        ASSERT_TRUE(Await(users->Login(0, std::nullopt, std::nullopt, {})).has_value());
        // Sends an event of its own with id 1, so the tests count "trackEvent" bodies by id and
        // not in total.
        ASSERT_TRUE(Await(QO::C().RestTracking().TrackEvent(1, false, true)).has_value());
        // The lookup takes the id as text: "7" gives the table with the number 7, the one expected
        // in the presenter and in the "L1" frame.
        root->CoreTableController->SelectedTableModel =
            root->CoreTableController->GetTableModelWithId("7");
        ASSERT_NE(root->CoreTableController->SelectedTableModel, nullptr);

        MakeTable();
        Step();
    }
    void TearDown() override {
        // The peer stops and the static settings pointer is cleared before the base tears down, so
        // that neither is carried into the next test.
        socketPeer.Stop();
        QuarloSocketSettings::Current = nullptr;
        FakeServerFixture::TearDown();
    }

    // The table scene's services with the socket connected to the peer.
    void MakeTable() {
        engine::GameObject* services = engine::GameObject::Create("Services");
        // Kept inactive while the components are added and linked. Activating last means that the
        // provider goes live with its references already filled in.
        services->SetActive(false);
        auto& socket = services->AddComponent<SocketCommunicationService>();
        auto& tasks = services->AddComponent<TaskService>();
        auto& camera = services->AddComponent<CameraService>();
        auto& provider = services->AddComponent<ServiceProvider>();
        engine::GameObject* canvasObject = engine::GameObject::Create("DefaultCanvas");
        canvas = &canvasObject->AddComponent<engine::Canvas>();
        camera._defaultCanvas = engine::Ref<engine::Canvas>(canvas);
        provider.SocketCommunicationService = engine::Ref<SocketCommunicationService>(&socket);
        provider.TaskService = engine::Ref<TaskService>(&tasks);
        provider.CameraService = engine::Ref<CameraService>(&camera);
        provider.MockConfiguration = std::make_shared<MockConfiguration>();
        services->SetActive(true);
        // The lambda lets the connection helper pump frames while it waits, for at most 10
        // seconds.
        ASSERT_TRUE(table_socket::ConnectToPeer(socket, socketPeer, [this](const auto& done) {
            return PumpUntil(done, engine::Seconds(10));
        }));
    }

    // The key is a parameter so that a test can point the step at a screen that is not registered.
    TestStep& MakeStep(const std::string& screenKey = kScreen) {
        TestStep& step = engine::GameObject::Create("MatchmakingStep")->AddComponent<TestStep>();
        step._matchmakingState = engine::AssetRef<engine::Template>(screenKey);
        return step;
    }

    // Init and start: the screen shown, its presenter initialised.
    TestPresenter* Start(TestStep& step) {
        step.InitStep(nullptr);
        engine::Task<void> start = step.StartStep(nullptr);
        // EXPECT and not ASSERT, because a fatal assertion can only be used in a function that
        // returns void. Callers check the returned pointer instead; it is null when there is no
        // screen.
        EXPECT_TRUE(PumpUntil([&] { return start.Completed(); }, engine::Seconds(5)));
        engine::GameObject* screen = step.MatchmakingMVPGO();
        return screen != nullptr ? screen->GetComponentInChildren<TestPresenter>() : nullptr;
    }

    // The "L1" frames the peer received.
    std::vector<std::string> FindGameFrames() const {
        // Filters by prefix, so other traffic on the connection, such as the "ZZ" marker, does not
        // disturb the comparisons.
        std::vector<std::string> frames;
        for (const auto& frame : socketPeer.Frames())
            if (frame.payload.starts_with("L1"))
                frames.push_back(frame.payload);
        return frames;
    }
    bool AwaitFindGameFrame() {
        return PumpUntil([&] { return !FindGameFrames().empty(); }, engine::Seconds(5));
    }
    // Sends a marker frame "ZZ" after whatever the client sent before and
    // waits until the peer has it.
    void FlushClient() {
        // Makes "nothing was sent" provable. The connection keeps its order, so once "ZZ" is the
        // last frame at the peer, an earlier "L1" would have arrived too. Without the marker an
        // empty list could just mean that the check came too early.
        ServiceProvider::Instance()->SocketCommunicationService->Send(
            SocketCommunicationService::GetMMEssageFromParameters(nullptr, "ZZ"));
        ASSERT_TRUE(PumpUntil(
            [&] {
                const auto frames = socketPeer.Frames();
                return !frames.empty() && frames.back().payload.starts_with("ZZ");
            },
            engine::Seconds(5)));
    }
    // The "trackEvent" bodies for event id.
    std::size_t TrackedTimes(int32_t id) const {
        // A body without "eId" counts as id 0 and so does not match the ids asked for here.
        std::size_t n = 0;
        for (const auto& body : server.Received("trackEvent"))
            n += body.value("eId", 0) == id ? 1 : 0;
        return n;
    }

    TestTcpPeer socketPeer;
    CoreManager* root = nullptr;
    QuarloPlatformUserController* users = nullptr;
    engine::Canvas* canvas = nullptr;
    // The provider registered in SetUp records into this list.
    std::vector<std::string> sent;
};

}  // namespace

TEST_F(MatchmakingStepTest, AFoundGameReleasesTheGameQueueAndLeavesTheGateClosed) {
    // The answer is set up before the request goes out, so the peer can reply as soon as the frame
    // arrives.
    AnswerFindGame(socketPeer, FindGameAnswer::GameFound);
    TestStep& step = MakeStep();
    TestPresenter* presenter = Start(step);
    ASSERT_NE(presenter, nullptr);
    // The screen under the default canvas, its presenter given the table and
    // the player.
    EXPECT_EQ(step.MatchmakingMVPGO()->Transform().Parent(), &canvas->Transform());
    EXPECT_EQ(step.MatchMakingPresenter(), presenter);
    EXPECT_EQ(presenter->inits, 1);
    EXPECT_EQ(presenter->tableId, 7);
    EXPECT_EQ(presenter->userId, 1001);
    // The gate is what the send waits on: closed after the start, it stays closed through the
    // found game and opens only at the reconnect or a cancel.
    EXPECT_FALSE(step.GetRelease());
    EXPECT_TRUE(FindGameFrames().empty()) << "the base start sends nothing";

    // The game's presenter ends its cancellation phase: "L1" goes out.
    ASSERT_TRUE(presenter->OnAwaitCancellationPhaseEnded);
    // The task is kept because it outlasts the request: it stands until the gate opens or the time
    // runs out.
    engine::Task<void> send = presenter->OnAwaitCancellationPhaseEnded();
    ASSERT_TRUE(AwaitFindGameFrame());
    // User 1001, the login token, table 7 and an empty list, since no boosters are selected.
    EXPECT_EQ(FindGameFrames(), std::vector<std::string>{"L1{1001,peer-login-token,7,{}}"});
    ASSERT_TRUE(
        PumpUntil([&] { return LinesWith("by: OnGameFound").size() == 1; }, engine::Seconds(5)));
    EXPECT_EQ(LinesWith("releasing queue: Game by: OnGameFound").size(), 1u);
    // The event travels over its own connection to the fake server, so it is awaited separately
    // from the queue's release.
    ASSERT_TRUE(PumpUntil([&] { return TrackedTimes(103) == 1; }, engine::Seconds(5)));
    EXPECT_FALSE(step.GetRelease());
    // Finding a game does not end the wait by itself; the send is still pending after the queue
    // was released.
    EXPECT_FALSE(send.Completed());

    // The game's step opens the gate when the game starts: the wait ends
    // without the way back.
    engine::Task<void> reconnect = step.Reconnect(nullptr);
    // The reconnect finishes at once, but the pending send notices the open gate only while frames
    // run, hence the pump below.
    EXPECT_TRUE(reconnect.Completed());
    ASSERT_TRUE(PumpUntil([&] { return send.Completed(); }, engine::Seconds(1)));
    EXPECT_EQ(step.returnsToLobby, 0);
    // One more frame before the screen is looked for: it is gone only after that.
    Step();
    EXPECT_EQ(step.MatchmakingMVPGO(), nullptr);
    // Counted again at the end, to show that opening the gate did not track the event a second
    // time.
    EXPECT_EQ(TrackedTimes(103), 1u);
    EXPECT_EQ(LinesWith("Failed to send analytics event").size(), 0u);
    // The request carries the login token; no line does.
    EXPECT_EQ(LinesWith("peer-login-token").size(), 0u);
}

TEST_F(MatchmakingStepTest, AlreadyInAGameRaisesTheReconnectAndKeepsTheQueueLocked) {
    AnswerFindGame(socketPeer, FindGameAnswer::AlreadyInGame);
    TestStep& step = MakeStep();
    ASSERT_NE(Start(step), nullptr);
    std::vector<IllegalStatusData> requests;
    // The subscription lives as long as this object, so it must be held in a variable for the
    // length of the test.
    auto recording = MatchmakingStep::ReconnectRequested().AddScoped(
        [&](IllegalStatusData data) { requests.push_back(data); });
    engine::Task<void> send = step.SendFindGameCommand();
    ASSERT_TRUE(PumpUntil([&] { return !requests.empty(); }, engine::Seconds(5)));
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].GameId, 777);
    // The table of the running game, 3, is the one reported, and not the selected table 7.
    EXPECT_EQ(requests[0].TableId, 3);
    EXPECT_EQ(LinesWith("by: OnGameFound").size(), 0u);
    // The queue stays locked: a later Game message waits.
    auto later = FindGameCommand::OnCommandArrived().AddScoped([&](std::shared_ptr<DTO>) {
        // Must not run at all: reaching this handler means that the message got through a queue
        // that should still be locked.
        ADD_FAILURE() << "a Game message ran through the locked queue";
    });
    // An ordinary "L1" answer, sent by the peer without a new request.
    ASSERT_TRUE(socketPeer.Send("L1{0,{0,0,0}}"));
    // Frames, a short real pause and frames again: the data crosses a real socket, so frames alone
    // might end before it arrives and the check would pass without having tested anything.
    StepFrames(20);
    std::this_thread::sleep_for(50ms);
    StepFrames(5);
    EXPECT_FALSE(step.GetRelease());
    ASSERT_TRUE(PumpUntil([&] { return TrackedTimes(103) == 1; }, engine::Seconds(5)));
}

TEST_F(MatchmakingStepTest, WithoutAnAnswerTwentySecondsOfFrameTimeLeadBackToTheLobby) {
    AnswerFindGame(socketPeer, FindGameAnswer::None);
    TestStep& step = MakeStep();
    ASSERT_NE(Start(step), nullptr);
    engine::Task<void> send = step.SendFindGameCommand();
    ASSERT_TRUE(AwaitFindGameFrame());
    // 19 seconds is just inside the limit of 20, so the send must still be waiting.
    StepFor(engine::Seconds(19));
    EXPECT_FALSE(send.Completed());
    // Suspended: real time passes, no frame runs, the wait does not move.
    AdvanceWallClock(engine::Seconds(60));
    // The first frame after the gap must not count the 60 seconds; otherwise the wait would end
    // here at 79.
    Step();
    EXPECT_FALSE(send.Completed());
    EXPECT_EQ(step.returnsToLobby, 0);
    // 19 and 2 make 21 seconds of frame time, which passes the limit and calls the way back
    // exactly once.
    StepFor(engine::Seconds(2));
    ASSERT_TRUE(send.Completed());
    EXPECT_EQ(step.returnsToLobby, 1);
    // Running out of time does not open the gate; the send ends on the clock alone.
    EXPECT_FALSE(step.GetRelease());
}

TEST_F(MatchmakingStepTest, TheBoosterHookFillsTheCompositeAndIsResetAtOnce) {
    AnswerFindGame(socketPeer, FindGameAnswer::None);
    std::vector<int32_t> selection{12, 15};
    int asked = 0;
    // The hook returns the current choice and empties it in the same call through std::exchange.
    // The first request gets {12,15}, the next one an empty list.
    MatchmakingStep::SelectedPreGameBoosters() = [&] {
        ++asked;
        return std::exchange(selection, {});
    };
    TestStep& step = MakeStep();
    ASSERT_NE(Start(step), nullptr);
    // Showing the screen does not ask for boosters; only building a request does.
    EXPECT_EQ(asked, 0);
    engine::Task<void> first = step.SendFindGameCommand();
    // Already 1 with no frame run in between, so the hook is called inside SendFindGameCommand
    // itself.
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(selection.empty()) << "reset when the request is built, before any answer";
    ASSERT_TRUE(AwaitFindGameFrame());
    EXPECT_EQ(FindGameFrames(), std::vector<std::string>{"L1{1001,peer-login-token,7,{12,15}}"});
    // Asked anew: nothing selected now.
    engine::Task<void> reconnect = step.Reconnect(nullptr);
    // The first send must have ended before the second starts, so that only one wait stands at a
    // time.
    ASSERT_TRUE(PumpUntil([&] { return first.Completed(); }, engine::Seconds(1)));
    engine::Task<void> second = step.SendFindGameCommand();
    EXPECT_EQ(asked, 2);
    ASSERT_TRUE(PumpUntil([&] { return FindGameFrames().size() == 2; }, engine::Seconds(5)));
    EXPECT_EQ(FindGameFrames()[1], "L1{1001,peer-login-token,7,{}}");
}

TEST_F(MatchmakingStepTest, WithoutASelectedTableOrUserNothingIsSentAndThePlayerGoesBack) {
    // An answer is ready all the same: if a request did go out, it would be met and the search
    // would go on.
    AnswerFindGame(socketPeer, FindGameAnswer::GameFound);
    // A table id that is not a number leaves the selection empty.
    ExpectErrors({"Can't parse table id into int: ", "Find game not sent: no selected table"});
    root->CoreTableController->SelectedTableModel =
        root->CoreTableController->GetTableModelWithId("seven");
    TestStep& step = MakeStep();
    ASSERT_NE(Start(step), nullptr);
    engine::Task<void> send = step.SendFindGameCommand();
    // Complete without pumping a frame: the missing table is found before anything is sent or
    // waited for.
    EXPECT_TRUE(send.Completed());
    EXPECT_EQ(step.returnsToLobby, 1);
    EXPECT_EQ(LinesWith("Find game not sent: no selected table").size(), 1u);
    // A table but no signed-in user: the same.
    ExpectErrors({"Can't parse table id into int: ", "Find game not sent: no selected table",
                  "Find game not sent: no signed-in user"});
    // Selects a valid table again, so that the missing user is the only reason left for the second
    // refusal.
    root->CoreTableController->SelectedTableModel =
        root->CoreTableController->GetTableModelWithId("7");
    root->CoreUserController->QuarloUser = nullptr;
    engine::Task<void> again = step.SendFindGameCommand();
    EXPECT_TRUE(again.Completed());
    // The count goes from 1 to 2: each refused attempt leads back to the lobby once.
    EXPECT_EQ(step.returnsToLobby, 2);
    EXPECT_EQ(LinesWith("Find game not sent: no signed-in user").size(), 1u);
    // Covers both attempts: the marker shows that neither of them left a frame on its way.
    FlushClient();
    EXPECT_TRUE(FindGameFrames().empty());
}

TEST_F(MatchmakingStepTest, SubscriptionsStaySingleAndADestroyedStepHearsNothing) {
    DTOEvent& found = FindGameCommand::OnCommandArrived();
    // Taken before the step exists, because the socket service listens to the same event. The
    // step's share is the difference from this number.
    const std::size_t others = found.Count();  // the socket service's own
    TestStep& step = MakeStep();
    step.InitStep(nullptr);
    step.InitStep(nullptr);
    // Two initialisations add one handler and not two; a doubled one would handle each found game
    // twice.
    EXPECT_EQ(found.Count(), others + 1);
    EXPECT_EQ(GAMEMatchMakingPresenter::OnCancelMatchMaking().Count(), 1u);

    // A record of another kind.
    ExpectErrors({"Game found dto is corrupted"});
    // Derives from the common base, so it can be raised through the event, but it is not the
    // record the handler expects. The handler logs it and does not treat it as a found game.
    struct OtherRecord : DTO {};
    found.Invoke(std::make_shared<OtherRecord>());
    EXPECT_EQ(LinesWith("Game found dto is corrupted").size(), 1u);

    engine::Destroy(&step.GameObject());
    Step();
    // Back to the count from before the step: destroying it removes its handler without a cancel.
    EXPECT_EQ(found.Count(), others);
    EXPECT_EQ(GAMEMatchMakingPresenter::OnCancelMatchMaking().Count(), 0u);
    // A real answer from the peer after the destruction. The queue's release line stays absent
    // because the step that would write it is gone.
    ASSERT_TRUE(socketPeer.Send("L1{0,{0,0,0}}"));
    StepFrames(5);
    std::this_thread::sleep_for(50ms);
    StepFrames(5);
    EXPECT_EQ(LinesWith("by: OnGameFound").size(), 0u);
}

TEST_F(MatchmakingStepTest, AMissingScreenTemplateLogsBothLinesAndSendsNothing) {
    ExpectErrors({"matchMaking keyed asset game object returned as null",
                  "_matchmakingMVP returned as null"});
    TestStep& step = MakeStep("MatchmakingStepTest.NoSuchScreen");
    // Start gives null here because the step has no screen object to search for a presenter. The
    // task itself still completes, as Start expects.
    EXPECT_EQ(Start(step), nullptr);
    EXPECT_EQ(LinesWith("matchMaking keyed asset game object returned as null").size(), 1u);
    EXPECT_EQ(LinesWith("_matchmakingMVP returned as null").size(), 1u);
    EXPECT_EQ(step.MatchMakingPresenter(), nullptr);
    // The marker frame also proves that the socket still works, so the empty list is not caused by
    // a broken connection.
    FlushClient();
    EXPECT_TRUE(FindGameFrames().empty());
}

TEST_F(MatchmakingStepTest, CancellingReportsUnsubscribesClearsTheScreenAndLeaves) {
    TestStep& step = MakeStep();
    TestPresenter* presenter = Start(step);
    ASSERT_NE(presenter, nullptr);
    // Held as a Ref because the screen is destroyed later in the test and has to be asked about
    // after that.
    const engine::Ref<engine::GameObject> screen(step.MatchmakingMVPGO());
    DTOEvent& found = FindGameCommand::OnCommandArrived();
    // Includes the step's own handler, so after the cancel the count must be exactly one lower.
    const std::size_t withStep = found.Count();

    // A wait of the match still stands while the cancel's handlers run.
    engine::TaskCompletionSource<void> pending;
    // The test does not complete the source, so the only way for this wait to end is that the
    // cancel drops the running tasks.
    engine::Task<void> wait = TaskUtils::DoTask(pending.Task(), "match wait", TaskType::Core);
    // An optional keeps two failures apart: empty means the handler did not run, false means the
    // wait had already been dropped by then.
    std::optional<bool> waitStoodAtCancel;
    auto atCancel = GAMEMatchMakingPresenter::OnCancelMatchMaking().AddScoped(
        [&] { waitStoodAtCancel = !wait.Completed(); });
    std::vector<std::string> scenes;
    auto changed = SceneService::SceneChanged().AddScoped(
        [&](const std::string& name) { scenes.push_back(name); });

    // The checks that follow run with no frame in between, so the report, the unsubscribing, the
    // dropped tasks and the scene change all happen inside this call.
    presenter->CancelClicked();
    EXPECT_EQ(waitStoodAtCancel, true);
    EXPECT_TRUE(wait.Completed()) << "the tasks are dropped after the event";
    EXPECT_EQ(scenes, std::vector<std::string>{"Lobby"});
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "Rec:Game:CancelMatchmaking"), 1);
    EXPECT_EQ(found.Count(), withStep - 1);
    EXPECT_EQ(GAMEMatchMakingPresenter::OnCancelMatchMaking().Count(), 1u);  // the test's own
    // The cancel opens the gate, so a send still waiting on it would not hang on.
    EXPECT_TRUE(step.GetRelease());
    // The move to "Lobby" unloads the table scene with the step: only the
    // screen is looked at from here on.
    StepFrames(2);
    EXPECT_FALSE(screen);
    EXPECT_NE(CoreManager::Instance(), nullptr) << "the root survives the scene load";
}

TEST_F(MatchmakingStepTest, AStepAuthoredInATemplateShowsItsScreen) {
    // The parser looks component types up by name, so "MatchmakingStep" must be registered before
    // the template is used.
    RegisterCardgameTypes(engine::Types::Global());
    auto stepTemplate = engine::DataTemplate::Parse(
        R"({ "format": "gondel-template/1", "root": { "name": "Steps", "components": [
            { "type": "MatchmakingStep",
              "fields": { "_matchmakingState": { "key": "MatchmakingStepTest.Screen" } } } ] } })",
        "test");
    ASSERT_NE(stepTemplate, nullptr);
    engine::GameObject* steps = stepTemplate->Instantiate(nullptr);
    // The template creates the framework's own step and not TestStep, so the Start helper does not
    // fit and its steps are written out below.
    auto* step = steps->GetComponent<MatchmakingStep>();
    ASSERT_NE(step, nullptr);
    // The nested "key" of the JSON field has become the key of the asset reference, with no code
    // setting it.
    EXPECT_EQ(step->_matchmakingState.Key(), kScreen);
    step->InitStep(nullptr);
    engine::Task<void> start = step->StartStep(nullptr);
    ASSERT_TRUE(PumpUntil([&] { return start.Completed(); }, engine::Seconds(5)));
    ASSERT_NE(step->MatchmakingMVPGO(), nullptr);
    auto* presenter = step->MatchmakingMVPGO()->GetComponentInChildren<TestPresenter>();
    ASSERT_NE(presenter, nullptr);
    // The screen loaded through the authored key runs the same path as in the other tests, with
    // its presenter initialised once.
    EXPECT_EQ(presenter->inits, 1);
}
