// The Gondel match flow's first steps in a whole match run by the match
// director over the loopback peers (cardgame's MatchDirectorFixture): the
// game's matchmaking, load-players and start-game steps take the place of
// the framework's, "G1", "G2" and "G8" are read by the game's commands, the
// table and user of "L1" come through the step's hook as the game root
// gives them, the unique level from the fake game server's "getLevelData",
// and tracking goes to its "trackEvent". The matchmaking step's
// opponent-found clip is 2 s long.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cardgame/table/MatchDirectorFixture.h"
#include "engine/core/Time.h"
#include "engine/storage/Files.h"
#include "gondel/flow/endgame/UniqueLevelController.h"
#include "gondel/flow/steps/GondelLoadPlayersGameStep.h"
#include "gondel/flow/steps/GondelMatchmakingStep.h"
#include "gondel/flow/steps/GondelStartGameStep.h"
#include "gondel/presentation/GondelMatchMakingPresenter.h"
#include "gondel/rules/messages/GondelStartGameCommandDTO.h"
#include "gondel/rules/messages/GondelStartRoundCommandDTO.h"
#include "gondel/rules/messages/ReconnectCommandGondelExtension.h"
#include "gondel/rules/messages/StartGameCommandGondelExtension.h"
#include "gondel/rules/messages/StartRoundCommandGondelExtension.h"
#include "lobby/model/LobbyModels.h"
#include "platform/analytics/QuarloFirstSessionEventSendingManager.h"
#include "platform/locator/QuarloModels.h"
#include "platform/socket/QuarloSocketSettings.h"
#include "platform/user/QuarloPlatformUserModel.h"

namespace {

using namespace std::chrono_literals;

constexpr int64_t kEnergy = 40;
constexpr int64_t kEnergyBuyIn = 5;

class GondelMatchFlowTest
    : public MatchDirectorFixture<GondelMatchmakingStep, GondelLoadPlayersGameStep,
                                  GondelStartGameStep> {
protected:
    void SetUp() override {
        // The shipped catalogue holds the reconnect overlay.
        withOverlay = false;
        MatchDirectorFixture::SetUp();
        if (HasFatalFailure())
            return;
        GiveTableAndUser(true);
        QuarloPlatformUserModel* user = QO::M().User();
        ASSERT_NE(user, nullptr);
        user->SetGamesStats(19, 4);
        user->SetBalance("EG", kEnergy);
        QO::C().FirstSessionEventSendingManager().SetIsFirstSession(true);
        ASSERT_NO_FATAL_FAILURE(AddOpponentFoundSound());
        ASSERT_NO_FATAL_FAILURE(LoadEnergyBuyIn(kEnergyBuyIn));

        done = GondelMatchmakingStep::OnMatchmakingStepDone().AddScoped([this] {
            ++stepsDone;
            doneAt = engine::Time::Time();
        });
    }
    void TearDown() override {
        done = {};
        MatchDirectorFixture::TearDown();
    }
    // Lets game time pass with real time between the frames: the match's
    // keep-alive wants the peer's answer within 2 s of game time, which a
    // burst of frames on a loaded machine would not leave it.
    void PassGameTime(std::chrono::duration<double> amount) {
        const double until = engine::Time::Time() + amount.count();
        ASSERT_TRUE(PumpUntil([&] { return engine::Time::Time() >= until; }, 120s));
    }
    // The game's commands read the match's messages.
    void RegisterStartGameCommand() override { Register<StartGameCommandGondelExtension>("G1"); }
    void RegisterStartRoundCommand() override { Register<StartRoundCommandGondelExtension>("G2"); }
    void RegisterReconnectCommand() override { Register<ReconnectCommandGondelExtension>("G8"); }
    // The shipped catalogue of this program's other tests registers
    // "Lobby"; the way back never gets past the held transition here.
    void RegisterLobbyScene() override {}
    // The unique level's host.
    void AddServers(std::vector<ServerDetails>& servers) override {
        servers.emplace_back("Game", restPeer.BaseUrl());
    }
    void AuthorMatchmaking(GondelMatchmakingStep& step) override {
        step._oppFoundMatchmakingClip = engine::ClipInfo{"MatchMakingOpponentFound", 2.0f};
    }

    // A script for another login token: the find-game request is never
    // answered.
    void NeverAnswerTheFindGame() {
        auto other = std::make_unique<FakeMatchScript>(kUserId, "another-token");
        other->Install(socketPeer);
        retiredScript = std::exchange(script, std::move(other));
    }
    // The screen's sound in this world's catalogue.
    void AddOpponentFoundSound() {
        const auto dir = PersistentDir() / "matchmaking";
        ASSERT_TRUE(engine::Files::CreateDirectories(dir));
        ASSERT_TRUE(engine::Files::WriteText(dir / "sound.ogg", "OggS"));
        ASSERT_TRUE(
            engine::Files::WriteText(dir / "catalog.json", R"({ "format": "gondel-catalog/1",
            "entries": [ { "key": "MatchMakingOpponentFound", "type": "AudioClip",
                           "file": "sound.ogg", "length": 2 } ] })"));
        engine::Assets::AddCatalogFile(dir / "catalog.json");
    }
    // The game root's answer to the step: table 7 and the signed-in user,
    // or (given false) no root.
    static void GiveTableAndUser(bool given) {
        if (!given) {
            GondelMatchmakingStep::PlayerAndTableData() = nullptr;
            return;
        }
        GondelMatchmakingStep::PlayerAndTableData() = [] {
            auto table = std::make_shared<LobbyTableModel>();
            table->TableId = FakeMatchScript::kTableId;
            return GondelMatchmakingStep::PlayerAndTable{table, QO::M().User()};
        };
    }
    // The table's unique level as the fake game server answers it, with an
    // entry cost of `quantity` of the good `type`.
    void LoadEnergyBuyIn(int64_t quantity, const std::string& type = "EG") {
        server.AnswerWith(
            "getLevelData",
            FakeGameServer::Success(
                {{"lvl", "N"},
                 {"bgl", engine::Json::array({{{"gTe", type}, {"id", 0}, {"quy", quantity}}})},
                 {"mpr", 1},
                 {"strs", 0}}),
            UniqueLevelController::LEVEL_DATA_PREFIX);
        UniqueLevelController& levels = UniqueLevelController::Instance();
        levels.Init();
        const engine::Task<void> loaded = levels.GetTableData(FakeMatchScript::kTableId);
        ASSERT_TRUE(PumpUntil([&] { return loaded.Completed(); }, 10s));
        ASSERT_NE(levels.GetUniqueLevelModel(), nullptr);
    }

    GondelMatchmakingStep* Matchmaking() const {
        return Director() != nullptr
                   ? Director()->GameObject().GetComponentInChildren<GondelMatchmakingStep>()
                   : nullptr;
    }
    GondelLoadPlayersGameStep* LoadPlayers() const {
        return Director() != nullptr
                   ? Director()->GameObject().GetComponentInChildren<GondelLoadPlayersGameStep>()
                   : nullptr;
    }
    std::size_t Played(const std::string& clip) const {
        const std::vector<std::string> clips = audio->PlayedClips();
        return static_cast<std::size_t>(std::count(clips.begin(), clips.end(), clip));
    }
    int64_t Energy() const { return QO::M().User()->GetBalance("EG"); }
    std::string FindGameRequest() const {
        return "L1{" + std::to_string(kUserId) + "," + token + "," +
               std::to_string(FakeMatchScript::kTableId) + ",{}}";
    }
    // The match stays in its matchmaking step: nothing after it started.
    bool StillMatchmaking() const {
        return Director() == nullptr || Steps()->GetCurrentStep() == Matchmaking();
    }

    int stepsDone = 0;
    double doneAt = -1;
    engine::ScopedSubscription done;
};

TEST_F(GondelMatchFlowTest, AWholeMatchRunsThroughTheGameSteps) {
    // The matchmaking screen ends its flow with the step and its
    // players-found animation later.
    engine::ScopedSubscription ended = GondelMatchmakingStep::OnMatchmakingStepDone().AddScoped(
        [] { GondelMatchMakingPresenter::OnMatchMakingEnded().Invoke(); });
    double gateOpenedAt = -1;
    StartMatch();
    ASSERT_TRUE(PumpUntil(
        [&] {
            if (gateOpenedAt < 0 && stepsDone == 1 && !StillMatchmaking())
                gateOpenedAt = engine::Time::Time();
            return LinesWith("GameDirector Start completed") == 1;
        },
        30s))
        << "the match did not run to its end";

    EXPECT_EQ(socketPeer.Received("L1"), std::vector<std::string>{FindGameRequest()});
    IGameDataProvider* record = Director()->GameDataProvider();
    ASSERT_NE(record, nullptr);
    auto game = std::dynamic_pointer_cast<GondelStartGameCommandDTO>(record->GameData());
    ASSERT_NE(game, nullptr) << "the game data is the Gondel record";
    EXPECT_EQ(game->GameId, 777);
    EXPECT_EQ(game->GlobalTime, 120);
    auto round = std::dynamic_pointer_cast<GondelStartRoundCommandDTO>(record->RoundData());
    ASSERT_NE(round, nullptr);
    EXPECT_EQ(round->RoundNumber, 2);

    // "G1": its sound once, the energy buy-in paid, the queue let go.
    EXPECT_EQ(Played(GondelMatchmakingStep::OPPONENT_FOUND_SOUND), 1u);
    EXPECT_EQ(Energy(), kEnergy - kEnergyBuyIn);
    EXPECT_EQ(LinesWith("releasing queue: Game by: G1Returned"), 1u);
    // "G2": the step is done once, and its gate opens 0.7 of the 2 s clip
    // later.
    EXPECT_EQ(stepsDone, 1);
    ASSERT_GE(gateOpenedAt, 0);
    EXPECT_GE(gateOpenedAt - doneAt, 1.399);
    EXPECT_LT(gateOpenedAt - doneAt, 1.399 + 3 * engine::ToSeconds(kFrame));
    // The seats were shown after the screen ended.
    EXPECT_EQ(LinesWith("client player is null"), 0u);

    // Both rounds started the game's way: 19 games played before.
    EXPECT_EQ(Sent("Game:StartGame:19"), 2u) << ::testing::PrintToString(sent);
    EXPECT_EQ(Sent(GondelStartGameStep::FIRST_GAME_FUNNEL_EVENT), 1u);
    EXPECT_EQ(LinesWith("MatchMaking Started"), 1u);
    EXPECT_EQ(LinesWith("(Game: 777)GameStartClientID= 1001"), 1u);
    EXPECT_EQ(LinesWith("Round #1 Started : Hand=R5|B7|G2|Y4|B1|R9|G6  DealerPos -0"), 1u);
    EXPECT_EQ(LinesWith("Round #2 Started : Hand=B4|G8|Y1|R2|B9|G3|Y7  DealerPos -1"), 1u);

    ASSERT_TRUE(PumpUntil([&] { return TrackedTimes(104) == 1; }, 5s));
    EXPECT_EQ(TrackedTimes(103), 1u);
    EXPECT_EQ(LinesWith(token), 0u);
}

TEST_F(GondelMatchFlowTest, TheEnergyIsPaidOnlyForAnEnergyBuyIn) {
    ASSERT_NO_FATAL_FAILURE(LoadEnergyBuyIn(100, "C"));
    StartMatch();
    ASSERT_TRUE(PumpUntil([&] { return stepsDone == 1; }, 10s));
    EXPECT_EQ(Energy(), kEnergy);
}

TEST_F(GondelMatchFlowTest, AtTwentyGamesPlayedNoStartGameEventIsSent) {
    QO::M().User()->SetGamesStats(20, 4);
    StartMatch();
    ASSERT_TRUE(PumpUntil([&] { return LinesWith("GameDirector Start completed") == 1; }, 30s));
    EXPECT_EQ(
        std::count_if(sent.begin(), sent.end(),
                      [](const std::string& s) { return s.rfind("Game:StartGame:", 0) == 0; }),
        0);
}

TEST_F(GondelMatchFlowTest, WithoutTheRootsTableAndUserNothingIsSentAndTheMatchEnds) {
    ExpectErrors({"Find game not sent: no selected table"});
    GiveTableAndUser(false);
    StartMatch();
    ASSERT_TRUE(PumpUntil([&] { return !lobbyScenes.empty(); }, 10s));
    EXPECT_EQ(lobbyScenes, std::vector<std::string>{"Lobby"});
    FlushClient();
    EXPECT_TRUE(socketPeer.Received("L1").empty());
    PassGameTime(25s);
    EXPECT_TRUE(StillMatchmaking()) << "no later step runs without game data";
}

// Every return to the lobby before "G1" ends the match's queue at the
// matchmaking step.
TEST_F(GondelMatchFlowTest, ALossBeforeTheGameStartGoesToTheLobbyAtOnce) {
    NeverAnswerTheFindGame();
    StartMatch();
    ASSERT_TRUE(PumpUntil([&] { return socketPeer.Received("L1").size() == 1; }, 5s));
    socketPeer.CloseConnection();
    ASSERT_TRUE(PumpUntil([&] { return !lobbyScenes.empty(); }, 10s));
    EXPECT_EQ(lobbyScenes, std::vector<std::string>{"Lobby"});
    PassGameTime(25s);
    EXPECT_EQ(lobbyScenes, std::vector<std::string>{"Lobby"}) << "one way back only";
    EXPECT_TRUE(StillMatchmaking()) << "no later step runs without game data";
}

TEST_F(GondelMatchFlowTest, TheFindGameLimitGoesToTheLobby) {
    NeverAnswerTheFindGame();
    StartMatch();
    ASSERT_TRUE(PumpUntil([&] { return socketPeer.Received("L1").size() == 1; }, 5s));
    PassGameTime(19s);
    EXPECT_TRUE(lobbyScenes.empty());
    ASSERT_TRUE(StepUntil([&] { return !lobbyScenes.empty(); }, 2s));
    EXPECT_EQ(lobbyScenes, std::vector<std::string>{"Lobby"});
    PassGameTime(12s);
    EXPECT_TRUE(StillMatchmaking()) << "no later step runs without game data";
}

TEST_F(GondelMatchFlowTest, ALossAfterTheGameStartRejoinsTheGameWhenTheSocketIsBack) {
    script->SetHoldAfterGameStart(true);
    StartMatch();
    ASSERT_TRUE(PumpUntil([&] { return Energy() == kEnergy - kEnergyBuyIn; }, 10s)) << "G1 handled";
    ASSERT_TRUE(PumpUntil([&] { return TrackedTimes(104) == 1; }, 5s));
    socketPeer.CloseConnection();
    ASSERT_TRUE(AwaitReconnectRequests(1));
    // The director asks to rejoin: the socket service keeps the game id
    // since "G1".
    for (const std::string& request : ReconnectRequests())
        EXPECT_EQ(request, ReconnectRequest());
    // The answer rejoins: the matchmaking gate opens, tracking is asked
    // again (and refused: once per run), and the steps go on.
    ASSERT_TRUE(PumpUntil([&] { return Probe() != nullptr && Probe()->reconnects >= 1; }, 10s));
    ASSERT_TRUE(PumpUntil([&] { return !StillMatchmaking(); }, 5s));
    EXPECT_TRUE(lobbyScenes.empty());
    EXPECT_GE(LinesWith("Fire tracking event (id = 104) has cancelled - event has already "
                        "triggered"),
              1u);
    EXPECT_EQ(TrackedTimes(104), 1u);
    auto game = std::dynamic_pointer_cast<GondelStartGameCommandDTO>(
        Director()->GameDataProvider()->GameData());
    ASSERT_NE(game, nullptr) << "the start-game step rebuilt the Gondel record";
    auto round = std::dynamic_pointer_cast<GondelStartRoundCommandDTO>(
        Director()->GameDataProvider()->RoundData());
    ASSERT_NE(round, nullptr);
    EXPECT_EQ(round->DiscardPileTopCard.ToString(), "Y3");
    EXPECT_EQ(LinesWith(token), 0u);
}

TEST_F(GondelMatchFlowTest, ALossAfterTheGameStartWithoutTheSocketBackGoesToTheLobby) {
    ExpectErrors({"cannot connect to", "QuarloSocketServerManager failed to connect"});
    // The socket keeps trying beyond the step's 10 s.
    std::optional<QuarloSocketSettings> settings = QuarloSocketSettings::Current();
    ASSERT_TRUE(settings.has_value());
    settings->reconnectionAttemptsThreshold = 1000;
    QuarloSocketSettings::Current = [settings] { return settings; };
    QuarloSocketServerManager::ReconnectionAttemptThreshold = 1000;
    script->SetHoldAfterGameStart(true);
    StartMatch();
    ASSERT_TRUE(PumpUntil([&] { return Energy() == kEnergy - kEnergyBuyIn; }, 10s));
    // The server is gone for good.
    socketPeer.Stop();
    ASSERT_TRUE(PumpUntil([&] { return !lobbyScenes.empty(); }, 20s));
    EXPECT_EQ(LinesWith("Matchmaking - Failed to reconnect to socket after lost connection, "
                        "going back to lobby"),
              1u);
    EXPECT_TRUE(ReconnectRequests().empty());
    PassGameTime(12s);
    EXPECT_TRUE(StillMatchmaking()) << "no later step runs";
}

}  // namespace

// What leaves the process once per happening: the round starts, the
// reconnect request of a socket that came back during matchmaking, and the
// way back to the lobby of a socket that gave up.
namespace {

class GondelMatchOnceTest : public GondelMatchFlowTest {};

TEST_F(GondelMatchOnceTest, EachRoundStartIsReportedOnce) {
    StartMatch();
    ASSERT_TRUE(PumpUntil([&] { return LinesWith("GameDirector Start completed") == 1; }, 30s));
    EXPECT_EQ(SentStartingWith("Game:StartRound"), 2u) << ::testing::PrintToString(sent);
    EXPECT_EQ(Sent("Game:StartRound roundNumber=1"), 1u);
    EXPECT_EQ(Sent("Game:StartRound roundNumber=2"), 1u);
}

TEST_F(GondelMatchOnceTest, TheSocketBackDuringMatchmakingSendsOneReconnect) {
    script->SetHoldAfterGameStart(true);
    StartMatch();
    ASSERT_TRUE(PumpUntil([&] { return Energy() == kEnergy - kEnergyBuyIn; }, 10s)) << "G1 handled";
    socketPeer.CloseConnection();
    ASSERT_TRUE(AwaitReconnectRequests(1));
    ASSERT_TRUE(PumpUntil([&] { return Probe() != nullptr && Probe()->reconnects >= 1; }, 10s));
    // Time for a second request to show.
    PassGameTime(1s);
    FlushClient();
    EXPECT_EQ(ReconnectRequests(), std::vector<std::string>{ReconnectRequest()});
    EXPECT_EQ(Sent("Game:Reconnect"), 1u);
    EXPECT_TRUE(lobbyScenes.empty());
}

TEST_F(GondelMatchOnceTest, TheSocketGivingUpDuringMatchmakingGoesToTheLobbyOnce) {
    ExpectErrors({"cannot connect to", "failed to connect"});
    script->SetHoldAfterGameStart(true);
    StartMatch();
    ASSERT_TRUE(PumpUntil([&] { return Energy() == kEnergy - kEnergyBuyIn; }, 10s)) << "G1 handled";
    socketPeer.Stop();  // every later attempt is refused, within the step's 10 s
    ASSERT_TRUE(PumpUntil([&] { return !lobbyScenes.empty(); }, 20s));
    PassGameTime(12s);
    EXPECT_EQ(lobbyScenes, std::vector<std::string>{"Lobby"});
    EXPECT_EQ(Sent("Game:Disconnect"), 1u);
    EXPECT_EQ(LinesWith("Couldn't reconnect, going back to lobby"), 1u);
    EXPECT_EQ(LinesWith("Matchmaking - Failed to reconnect to socket after lost connection"), 0u);
    EXPECT_TRUE(StillMatchmaking()) << "no later step runs";
}

}  // namespace
