// A whole match run by the match director, headless against the loopback
// peers: the table's game-state service makes the director from a test
// template holding the framework's steps in the game's order (matchmaking,
// load table, load players, nav bar, start game, round, end game), thin test
// steps only at the gates the game fills, and a probe step last. The socket
// peer plays the game server's script (FakeMatchScript); user 1001 is signed
// in against the fake game server, which also takes the tracking events and
// the bug reports.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "MatchDirectorFixture.h"
#include "cardgame/endgame/EndGamePresenter.h"
#include "cardgame/matchmaking/GAMEMatchMakingPresenter.h"
#include "cardgame/matchmaking/MatchmakingStep.h"
#include "cardgame/messages/BasicCommand.h"
#include "cardgame/messages/BidCommand.h"
#include "cardgame/messages/ReconnectCommand.h"
#include "cardgame/messages/StartGameCommand.h"
#include "cardgame/messages/StartRoundCommand.h"
#include "cardgame/navbar/InitNavBarGameStep.h"
#include "cardgame/navbar/NavBarPresenter.h"
#include "cardgame/players/LoadPlayersGameStep.h"
#include "cardgame/players/PlayerDirector.h"
#include "cardgame/records/StartGameCommandDTO.h"
#include "cardgame/services/GameStateService.h"
#include "cardgame/services/SceneService.h"
#include "cardgame/services/ServiceProvider.h"
#include "cardgame/services/SocketCommunicationService.h"
#include "cardgame/steps/GameStepsDirector.h"
#include "cardgame/steps/LoadTableGameStep.h"
#include "cardgame/table/GameDirector.h"
#include "cardgame/table/IGameDataProvider.h"
#include "cardgame/table/Round.h"
#include "cardgame/table/ViewDirector.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "lobby/model/LobbyModels.h"
#include "platform/analytics/QuarloRestTrackingController.h"
#include "platform/config/QuarloConfig.h"
#include "platform/config/QuarloConfigManager.h"
#include "platform/locator/QO.h"
#include "platform/rest/QuarloRestClient.h"
#include "platform/socket/QuarloBackgroundController.h"
#include "platform/socket/QuarloSocketServerCommandManager.h"
#include "platform/socket/QuarloSocketServerManager.h"
#include "platform/user/QuarloPlatformUserModel.h"
#include "support/fake_server/FakeMatchScript.h"

namespace {

using namespace std::chrono_literals;

// The game's matchmaking step at its gates: "L1" for table 7 once started,
// "G1" kept as the game data with the Game queue released ("G1Returned"),
// the gate opened at the first "G2" without a release.
class ScriptedMatchmakingStep : public MatchmakingStep {
public:
    void InitStep(IGameDataProvider* context) override {
        MatchmakingStep::InitStep(context);
        StartGameCommand::StartGameReceivedFromServer().Add(this,
                                                            &ScriptedMatchmakingStep::G1Returned);
        StartRoundCommand::OnCommandReceived().Add(this,
                                                   &ScriptedMatchmakingStep::RoundCommandArrived);
    }
    engine::Task<void> StartStep(IGameDataProvider* /*context*/) override {
        SetRelease(false);
        return SendFindGameCommand();
    }

protected:
    std::pair<std::shared_ptr<LobbyTableModel>, QuarloPlatformUserModel*> GetPlayerAndTableData()
        override {
        auto table = std::make_shared<LobbyTableModel>();
        table->TableId = FakeMatchScript::kTableId;
        return {table, QO::M().User()};
    }
    void UnsubscribeEvents() override {
        MatchmakingStep::UnsubscribeEvents();
        StartGameCommand::StartGameReceivedFromServer().Remove(
            this, &ScriptedMatchmakingStep::G1Returned);
        StartRoundCommand::OnCommandReceived().Remove(
            this, &ScriptedMatchmakingStep::RoundCommandArrived);
    }

private:
    void G1Returned(std::shared_ptr<DTO> dto) {
        StartGameCommand::StartGameReceivedFromServer().Remove(
            this, &ScriptedMatchmakingStep::G1Returned);
        if (IGameDataProvider* record = DataProvider())
            record->SetGameData(std::dynamic_pointer_cast<StartGameCommandDTO>(dto));
        QuarloSocketServerCommandManager::Instance().EnableCommandsQueue(QueueTypes::Game,
                                                                         "G1Returned");
    }
    void RoundCommandArrived(std::shared_ptr<DTO> /*dto*/) {
        StartRoundCommand::OnCommandReceived().Remove(
            this, &ScriptedMatchmakingStep::RoundCommandArrived);
        ClearKeyedAsset();
    }
};

class GameDirectorTest : public MatchDirectorFixture<ScriptedMatchmakingStep, LoadPlayersGameStep,
                                                     GateOnRoundStartGameStep> {};

TEST_F(GameDirectorTest, AWholeMatchRunsFromTheFindGameToTheEndGame) {
    StartMatch();
    ASSERT_TRUE(PumpUntil([&] { return LinesWith("GameDirector Start completed") == 1; }, 20s))
        << "the match did not run to its end";
    EXPECT_EQ(DeviceCalls("System.SetScreenSleep(Never)"), 1u);

    EXPECT_EQ(socketPeer.Received("L1").size(), 1u);
    EXPECT_TRUE(Steps()->IsStepQueueEmpty());
    EXPECT_EQ(RoundStep()->roundStarts, (std::vector<std::string>{"provider", "G2 2"}));
    EXPECT_EQ(RoundStep()->endRoundsArrived, 1);
    EXPECT_EQ(EndGameTimeline(), (std::vector<std::string>{"start results", "end results"}));
    IGameDataProvider* record = Director()->GameDataProvider();
    ASSERT_NE(record, nullptr);
    ASSERT_NE(record->GameData(), nullptr);
    EXPECT_EQ(record->GameData()->GameId, 777);
    ASSERT_NE(record->EndGameData(), nullptr);

    // What left the process: tracking, analytics, no lock time-out report,
    // and the login token in no log line.
    ASSERT_TRUE(PumpUntil([&] { return TrackedTimes(102) == 1; }, 5s));
    EXPECT_EQ(TrackedTimes(101), 1u);
    EXPECT_EQ(Sent("Game:Start"), 1u) << ::testing::PrintToString(sent);
    EXPECT_EQ(SentStartingWith("Game:StartRound"), 1u);
    EXPECT_EQ(Sent("Game:StartRound roundNumber=2"), 1u);
    EXPECT_GE(SentStartingWith("Game:EndGame"), 1u);
    EXPECT_TRUE(restPeer.Requests("/saveLog").empty());
    EXPECT_EQ(LinesWith(token), 0u);

    // A new match asked for from the screen ends this director; the next
    // start makes another.
    engine::Ref<GameDirector> first(Director());
    EndGamePresenter::NewGameRequested().Invoke();
    EXPECT_EQ(Director(), nullptr);
    StepFrames(2);
    EXPECT_FALSE(first) << "the director's object is destroyed";
    EXPECT_EQ(DeviceCalls("System.SetScreenSleep(System)"), 1u);
    GAMEMatchMakingPresenter::StartGameWhenSceneOpen().Invoke();
    ASSERT_TRUE(PumpUntil([&] { return DeviceCalls("System.SetScreenSleep(Never)") == 2; }, 5s));
    EXPECT_NE(Director(), nullptr);
}

TEST_F(GameDirectorTest, ALostConnectionReconnectsBehindTheOverlayUntilEveryStepApplied) {
    PlayIntoRoundOne();
    Probe()->held = true;
    socketPeer.CloseConnection();
    ASSERT_TRUE(PumpUntil([&] { return OverlayShown(); }, 10s));
    ASSERT_TRUE(AwaitReconnectRequests(1));
    EXPECT_EQ(ReconnectRequests().front(), ReconnectRequest());
    ASSERT_TRUE(PumpUntil([&] { return Probe()->reconnects == 1; }, 10s));
    StepFrames(3);
    EXPECT_TRUE(OverlayShown()) << "a step is still applying the answer";
    EXPECT_TRUE(Director()->IsReconnecting());
    Probe()->gate.TrySetResult();
    StepFrames(3);
    EXPECT_FALSE(OverlayShown());
    EXPECT_FALSE(Director()->IsReconnecting());
    EXPECT_EQ(Sent("Game:Reconnect"), 1u);
    EXPECT_EQ(LinesWith(token), 0u);
}

TEST_F(GameDirectorTest, AReconnectRequestOutsideARoundSendsNothing) {
    const std::vector<std::pair<std::string, std::function<void(GameDirectorTest&)>>> requests = {
        {"bad move status",
         [](GameDirectorTest&) { BasicCommand::OnBadCommandReconnectRequest().Invoke(); }},
        {"wrong-turn reminder", [](GameDirectorTest&) { Round::OnWrongPlayerTurn().Invoke(); }},
        {"refused bid", [](GameDirectorTest&) { BidCommand::InValidMove().Invoke(); }},
        {"return from the background", [](GameDirectorTest& test) { test.AwayFor(10s); }},
    };
    // The find-game request is never answered: the match stays in its
    // matchmaking step.
    auto other = std::make_unique<FakeMatchScript>(kUserId, "another-token");
    other->Install(socketPeer);
    retiredScript = std::exchange(script, std::move(other));
    StartMatch();
    ASSERT_TRUE(PumpUntil([&] { return socketPeer.Received("L1").size() == 1; }, 5s));
    for (const auto& [name, request] : requests) {
        SCOPED_TRACE(name);
        request(*this);
        FlushClient();
        StepFrames(3);
        EXPECT_TRUE(ReconnectRequests().empty());
        EXPECT_FALSE(OverlayShown());
    }
}

TEST_F(GameDirectorTest, ASecondAnswerWhileTheFirstIsAppliedIsDropped) {
    PlayIntoRoundOne();
    Probe()->held = true;
    BasicCommand::OnBadCommandReconnectRequest().Invoke();
    ASSERT_TRUE(AwaitReconnectRequests(1));
    ASSERT_TRUE(PumpUntil([&] { return Probe()->reconnects == 1; }, 10s));
    DeliverAll({script->ReconnectAnswer()});
    StepFrames(3);
    EXPECT_EQ(Probe()->reconnects, 1);
    Probe()->gate.TrySetResult();
    StepFrames(3);
    EXPECT_FALSE(Director()->IsReconnecting());
    EXPECT_EQ(Probe()->reconnects, 1);
}

TEST_F(GameDirectorTest, ARefusedReconnectClearsTheMatchAndGoesToTheLobbyWithoutAPass) {
    // The refusal is no valid answer: the command says so.
    ExpectErrors({"Corrupt command Arrived"});
    PlayIntoRoundOne();
    script->SetRefuseReconnect(true);
    ProbeStep* probe = Probe();
    Round::OnWrongPlayerTurn().Invoke();
    ASSERT_TRUE(AwaitReconnectRequests(1));
    ASSERT_TRUE(PumpUntil([&] { return !lobbyScenes.empty(); }, 10s));
    EXPECT_EQ(lobbyScenes, std::vector<std::string>{"Lobby"});
    EXPECT_EQ(probe->reconnects, 0);
    EXPECT_EQ(probe->destroyed, 1);
    EXPECT_EQ(popupCalls.front(), "RemoveAllPopups");
}

TEST_F(GameDirectorTest, AlreadyInAGameSendsTheReconnectForThatGame) {
    // Without a "G1" the framework's seats find no client in the record.
    ExpectErrors({"client player is null"});
    script->SetAlreadyInGame(true);
    StartMatch();
    ASSERT_TRUE(AwaitReconnectRequests(1));
    EXPECT_EQ(ReconnectRequests(), std::vector<std::string>{ReconnectRequest()});
    // The answer rejoins: the matchmaking gate opens and the steps follow.
    ASSERT_TRUE(PumpUntil([&] { return Probe() != nullptr && Probe()->reconnects == 1; }, 10s));
    StepFrames(3);
    EXPECT_FALSE(Director()->IsReconnecting());
    EXPECT_FALSE(OverlayShown());
}

TEST_F(GameDirectorTest, AStepWhoseReconnectFailsSendsTheMatchToTheLobbyWithTheFlagCleared) {
    ExpectErrors({"Reconnect failed, going back to lobby"});
    PlayIntoRoundOne();
    Probe()->fails = true;
    GameDirector* director = Director();
    BasicCommand::OnBadCommandReconnectRequest().Invoke();
    ASSERT_TRUE(PumpUntil([&] { return !lobbyScenes.empty(); }, 10s));
    EXPECT_EQ(LinesWith("Reconnect failed, going back to lobby"), 1u);
    EXPECT_FALSE(director->IsReconnecting());
    EXPECT_FALSE(director->ReconnectOverlay()->ActiveSelf());
    EXPECT_EQ(popupCalls.front(), "RemoveAllPopups");
}

TEST_F(GameDirectorTest, WithoutAnOverlayTemplateTheReconnectIsSentAllTheSame) {
    withOverlay = false;
    PlayIntoRoundOne();
    BasicCommand::OnBadCommandReconnectRequest().Invoke();
    ASSERT_TRUE(AwaitReconnectRequests(1));
    EXPECT_EQ(LinesWith("Reconnect overlay not shown"), 1u);
    ASSERT_TRUE(PumpUntil([&] { return Probe()->reconnects == 1; }, 10s));
    StepFrames(2);
    EXPECT_FALSE(Director()->IsReconnecting());
    EXPECT_EQ(Director()->ReconnectOverlay(), nullptr);
}

TEST_F(GameDirectorTest, ABackgroundReturnBeforeTheSessionTimeOutReconnects) {
    PlayIntoRoundOne();
    ProbeStep* probe = Probe();
    AwayFor(299s);
    ASSERT_TRUE(AwaitReconnectRequests(1));
    EXPECT_EQ(ReconnectRequests(), std::vector<std::string>{ReconnectRequest()});
    EXPECT_EQ(probe->destroyed, 0);
    EXPECT_EQ(LinesWith("Game timed out"), 0u);
}

TEST_F(GameDirectorTest, ABackgroundReturnAtTheSessionTimeOutClearsTheMatch) {
    PlayIntoRoundOne();
    ProbeStep* probe = Probe();
    AwayFor(300s);
    EXPECT_EQ(LinesWith("Game timed out"), 1u);
    EXPECT_EQ(probe->destroyed, 1);
    FlushClient();
    StepFrames(3);
    FlushClient();
    EXPECT_TRUE(ReconnectRequests().empty());
}

TEST_F(GameDirectorTest, TheLobbyRequestKeepsThePopupsUnlessAsked) {
    PlayIntoRoundOne();
    ProbeStep* probe = Probe();
    BasicCommand::OnBadCommandLobbyRequest().Invoke(false);
    ASSERT_TRUE(PumpUntil([&] { return !popupCalls.empty(); }, 5s));
    EXPECT_EQ(popupCalls, std::vector<std::string>{"LoadSceneTransition BackToLobbyTransition"});
    EXPECT_EQ(probe->destroyed, 1);
}

TEST_F(GameDirectorTest, TheLobbyRequestWithPopupsRemovesThemBeforeTheSceneMove) {
    PlayIntoRoundOne();
    ProbeStep* probe = Probe();
    BasicCommand::OnBadCommandLobbyRequest().Invoke(true);
    ASSERT_TRUE(PumpUntil([&] { return popupCalls.size() >= 2; }, 5s));
    EXPECT_EQ(popupCalls, (std::vector<std::string>{"RemoveAllPopups",
                                                    "LoadSceneTransition BackToLobbyTransition"}));
    EXPECT_EQ(probe->destroyed, 1);
}

TEST_F(GameDirectorTest, HeadingBackToTheLobbyTwiceClearsTheMatchTwice) {
    PlayIntoRoundOne();
    SocketCommunicationService::OnHeadingBackToLobby().Invoke();
    EXPECT_EQ(Probe()->destroyed, 1);
    SocketCommunicationService::OnHeadingBackToLobby().Invoke();
    EXPECT_EQ(Probe()->destroyed, 2);
}

TEST_F(GameDirectorTest, OneDirectorAtATime) {
    GAMEMatchMakingPresenter::StartGameWhenSceneOpen().Invoke();
    GAMEMatchMakingPresenter::StartGameWhenSceneOpen().Invoke();
    ASSERT_TRUE(PumpUntil([&] { return Director() != nullptr; }, 5s));
    StepFrames(3);
    EXPECT_EQ(LinesWith("A game director is already running: start ignored"), 1u);
    std::size_t directors = 0;
    for (engine::GameObject* root : engine::SceneManager::ActiveScene()->GetRootGameObjects())
        directors += root->GetComponentsInChildren<GameDirector>().size();
    EXPECT_EQ(directors, 1u);
}

TEST_F(GameDirectorTest, EndingOrStartingWithoutADirectorTemplateOnlyLogs) {
    EndGamePresenter::NewGameRequested().Invoke();
    EXPECT_EQ(LinesWith("EndGame without a game director"), 1u);
    gameState->_gameDirectorRefernce = engine::AssetRef<engine::Template>("DirectorTest/Missing");
    GAMEMatchMakingPresenter::StartGameWhenSceneOpen().Invoke();
    ASSERT_TRUE(PumpUntil([&] { return LinesWith("Cant load gameDirector") == 1; }, 5s));
    EXPECT_EQ(Director(), nullptr);
}

// The socket gives up its reconnect series: the match is over. It goes to
// the lobby once, reports the disconnect once, and starts none of the steps
// it had not reached.
class GivenUpMatchTest : public GameDirectorTest {
protected:
    void GiveUpTheSocket() {
        ExpectErrors({"cannot connect to", "failed to connect"});
        atGiveUp = Steps()->GetCurrentStep();
        ASSERT_NE(atGiveUp, nullptr);
        socketPeer.Stop();  // every later attempt is refused
        ASSERT_TRUE(PumpUntil([&] { return !lobbyScenes.empty(); }, 30s));
        // Time for a step started by mistake to show.
        (void)PumpUntil([] { return false; }, 1s);
    }
    void ExpectTheMatchEnded() {
        EXPECT_EQ(lobbyScenes, std::vector<std::string>{"Lobby"});
        EXPECT_EQ(std::count(popupCalls.begin(), popupCalls.end(), "RemoveAllPopups"), 1);
        EXPECT_EQ(Sent("Game:Disconnect"), 1u);
        EXPECT_EQ(LinesWith("Couldn't reconnect, going back to lobby"), 1u);
        EXPECT_EQ(Steps()->GetCurrentStep(), atGiveUp) << "a later step started";
        EXPECT_TRUE(EndGameTimeline().empty());
        EXPECT_EQ(Probe()->destroyed, 1) << "the match is cleared";
    }
    IGameStep* atGiveUp = nullptr;
};

TEST_F(GivenUpMatchTest, InARound) {
    PlayIntoRoundOne();
    ASSERT_NO_FATAL_FAILURE(GiveUpTheSocket());
    ExpectTheMatchEnded();
}

TEST_F(GivenUpMatchTest, WhileMatchmaking) {
    auto other = std::make_unique<FakeMatchScript>(kUserId, "another-token");
    other->Install(socketPeer);
    retiredScript = std::exchange(script, std::move(other));
    StartMatch();
    ASSERT_TRUE(PumpUntil([&] { return socketPeer.Received("L1").size() == 1; }, 5s));
    ASSERT_NO_FATAL_FAILURE(GiveUpTheSocket());
    ExpectTheMatchEnded();
}

// A socket found down on the return from the background is connected again
// by the director; the game is asked for once.
// The socket came back on its own and asked for the game; the return from
// the background that follows finds it connected and asks nothing more.
TEST_F(GameDirectorTest, ASocketBackBeforeTheReturnFromTheBackgroundIsRejoinedOnce) {
    PlayIntoRoundOne();
    socketPeer.CloseConnection();
    ASSERT_TRUE(AwaitReconnectRequests(1));
    GoToBackground();
    AdvanceWallClock(1s);
    ReturnFromBackground();
    (void)PumpUntil([] { return false; }, 1s);
    FlushClient();
    EXPECT_EQ(ReconnectRequests(), std::vector<std::string>{ReconnectRequest()});
    EXPECT_EQ(Sent("Game:Reconnect"), 1u);
}

TEST_F(GameDirectorTest, ASocketLostInTheBackgroundIsRejoinedWithOneRequest) {
    PlayIntoRoundOne();
    GoToBackground();
    socketPeer.CloseConnection();
    // The loss is seen while away (the socket's reader runs apart from the
    // frame): a return that came first would ask on the dead socket, and
    // the rejoin's second request would be right.
    ASSERT_TRUE(PumpUntil(
        [] {
            ServiceProvider* services = ServiceProvider::Instance();
            return services != nullptr && services->SocketCommunicationService &&
                   !services->SocketCommunicationService->IsConnected();
        },
        5s));
    AdvanceWallClock(10s);
    ReturnFromBackground();
    ASSERT_TRUE(AwaitReconnectRequests(1));
    ASSERT_TRUE(PumpUntil([&] { return Probe()->reconnects == 1; }, 10s));
    // Time for a second request to show.
    (void)PumpUntil([] { return false; }, 1s);
    FlushClient();
    EXPECT_EQ(ReconnectRequests(), std::vector<std::string>{ReconnectRequest()});
    EXPECT_EQ(Sent("Game:Reconnect"), 1u);
}

}  // namespace
