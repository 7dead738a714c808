// The Gondel match flow's first steps alone, on the engine's manual clock:
// the matchmaking step's wait after the first "G2", the start-game step's
// rebuild of the records from a reconnect, and when the load-players step
// shows the seats. The whole-match behaviour is in GondelMatchFlowTests.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cardgame/messages/StartGameCommand.h"
#include "cardgame/messages/StartRoundCommand.h"
#include "cardgame/players/IPlayerDirector.h"
#include "cardgame/records/ReconnectCommandDTO.h"
#include "cardgame/table/GameDataProvider.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "gondel/flow/steps/GondelLoadPlayersGameStep.h"
#include "gondel/flow/steps/GondelMatchmakingStep.h"
#include "gondel/flow/steps/GondelStartGameStep.h"
#include "gondel/presentation/GondelMatchMakingPresenter.h"
#include "gondel/rules/messages/GondelReconnectCommandDTO.h"
#include "gondel/rules/messages/GondelStartGameCommandDTO.h"
#include "gondel/rules/messages/GondelStartRoundCommandDTO.h"
#include "support/EngineFixture.h"

namespace {

using namespace std::chrono_literals;

// Seats as the load-players step sees them: the set-up waits for `ready`;
// every call is recorded.
class RecordingPlayerDirector : public IPlayerDirector {
public:
    // The call is recorded when made, but the task ends only when a test completes ready. One
    // source serves every call, so once it is completed a later set-up, such as the one after a
    // reconnect, ends at once too.
    engine::Task<void> SetupPlayers(IGameDataProvider* /*gameDataProvider*/) override {
        calls.push_back("SetupPlayers");
        return ready.Task();
    }
    engine::Task<void> ResetPlayersEndRound() override { return engine::CompletedTask(); }
    void ReceiveTableObject(const Card& /*card*/, IPlayer* /*player*/) override {}
    IPlayer* GetPlayerByPosition(int32_t /*position*/) override { return nullptr; }
    // There is no client seat here, so the load-players tests announce the "client player is null"
    // error through ExpectErrors before they run the step.
    IPlayer* GetClientPlayer() override { return nullptr; }
    int32_t GetNumberOfPlayers() override { return 0; }
    void DestroyPlayers() override { calls.push_back("DestroyPlayers"); }
    void TogglePlayerStats(bool /*isEnable*/) override {}
    // Hiding is recorded under its own word, so the comparisons with whole call lists also catch a
    // "Hide" that nobody asked for.
    void ShowPlayersObject(bool shouldShow) override {
        calls.push_back(shouldShow ? "Show" : "Hide");
    }

    std::vector<std::string> calls;
    engine::TaskCompletionSource<void> ready;
};

class GondelFlowStepsTest : public EngineFixture {
protected:
    // The provider is handed the recording seats as its player director and null for its three
    // other collaborators. It holds the address of a fixture member, so seats must outlive it:
    // seats is declared first and is therefore destroyed last.
    void SetUp() override {
        EngineFixture::SetUp();
        provider = std::make_unique<GameDataProvider>(&seats, nullptr, nullptr, nullptr);
    }
    // Only the pointer to the shared parent is dropped here. The provider is left to the fixture's
    // destructor, so the raw pointer that the steps were given still holds during the engine's
    // teardown.
    void TearDown() override {
        steps = nullptr;
        EngineFixture::TearDown();
    }
    // Makes a step under one shared parent and initialises it on the provider at once, so it can
    // hear messages before StartStep. Nothing removes earlier steps: in a test that loops over
    // cases they stay beside the new one, on the same provider.
    template <typename Step>
    Step& MakeStep() {
        if (steps == nullptr)
            steps = engine::GameObject::Create("Steps");
        auto& step = engine::GameObject::Create("Step", &steps->Transform())->AddComponent<Step>();
        step.InitStep(provider.get());
        return step;
    }
    // The hand and the pile never vary; the tests tell rounds apart by their number alone.
    static std::shared_ptr<GondelStartRoundCommandDTO> Round(int32_t number) {
        return std::make_shared<GondelStartRoundCommandDTO>(777, number, 0, GondelHand("R5|B7"),
                                                            GondelHand("Y3"));
    }
    // A reconnect record of game 777 in round 3 with a turn time of 20, built by wrapping the
    // framework's plain record. The pile, the hand and the global time are set afterwards, since
    // the plain record is constructed without them.
    static std::shared_ptr<GondelReconnectCommandDTO> Rejoin(const std::string& pile) {
        auto dto = std::make_shared<GondelReconnectCommandDTO>(
            ReconnectCommandDTO(0, 777, UsersData(), 20, 3, 9, 1, 1, 0, 12));
        dto->DiscardPile = GondelHand(pile);
        dto->Hand = GondelHand("R5|B7");
        dto->GlobalTime = 120;
        return dto;
    }

    RecordingPlayerDirector seats;
    std::unique_ptr<GameDataProvider> provider;
    engine::GameObject* steps = nullptr;
};

// The done event comes at once with the first round, while the release waits for seven tenths of
// the clip. Each case checks both sides of that moment: still closed just before it and open just
// after it.
TEST_F(GondelFlowStepsTest, TheGateOpensSevenTenthsOfTheOpponentFoundClipAfterTheFirstRound) {
    struct Case {
        const char* name;
        engine::ClipInfo clip;
        engine::Duration closedUntil;
        engine::Duration openBy;
    };
    // 0.7 of 2 s is 1400 ms and 0.7 of 0.5 s is 350 ms, each bracketed by 20 ms on either side.
    // Without a clip there is nothing to wait for, so the gate must be open within 20 ms.
    const Case cases[] = {
        {"a 2 s clip", {"MatchMakingOpponentFound", 2.0f}, 1380ms, 1420ms},
        {"a 0.5 s clip", {"MatchMakingOpponentFound", 0.5f}, 330ms, 370ms},
        {"no clip", {}, 0ms, 20ms},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& step = MakeStep<GondelMatchmakingStep>();
        step._oppFoundMatchmakingClip = c.clip;
        int done = 0;
        // The subscription lives for one case, so done starts from zero each time. Steps of
        // earlier cases still exist, and a count of exactly 1 also shows that they no longer
        // answer a first round.
        engine::ScopedSubscription counted =
            GondelMatchmakingStep::OnMatchmakingStepDone().AddScoped([&] { ++done; });
        // The log gathers lines over all cases, so the warning is counted against what stood
        // before this one.
        const std::size_t warnings = Logs().CountContaining("no opponent-found clip");
        StartRoundCommand::OnCommandReceived().Invoke(Round(1));
        EXPECT_EQ(done, 1);
        if (c.closedUntil > 0ms) {
            StepFor(c.closedUntil);
            EXPECT_FALSE(step.GetRelease());
        }
        // Steps only the remainder, as the clock already stands at closedUntil: 1420 - 1380 = 40
        // ms for the 2 s clip.
        StepFor(c.openBy - c.closedUntil);
        EXPECT_TRUE(step.GetRelease());
        EXPECT_EQ(Logs().CountContaining("no opponent-found clip"),
                  warnings + (c.clip.name.empty() ? 1 : 0));
        // Later rounds are the round step's: the step heard the first only.
        StartRoundCommand::OnCommandReceived().Invoke(Round(2));
        EXPECT_EQ(done, 1);
    }
}

// The two records differ only in their game id, 777 and 778. The check compares shared pointers,
// so the provider must hold the very first record and not merely an equal one.
TEST_F(GondelFlowStepsTest, OnlyTheFirstGameStartIsKeptAsTheGameData) {
    auto& step = MakeStep<GondelMatchmakingStep>();
    (void)step;
    auto first =
        std::make_shared<GondelStartGameCommandDTO>(777, UsersData(), 0, 1, 20, 120, nullptr);
    auto second =
        std::make_shared<GondelStartGameCommandDTO>(778, UsersData(), 0, 1, 20, 120, nullptr);
    StartGameCommand::StartGameReceivedFromServer().Invoke(first);
    StartGameCommand::StartGameReceivedFromServer().Invoke(second);
    EXPECT_EQ(provider->GameData(), first);
}

TEST_F(GondelFlowStepsTest, AReconnectRebuildsBothRecordsAndOpensTheGate) {
    struct Case {
        const char* pile;
        const char* top;
    };
    // The last entry of the pile is its top card: "R1|G2|Y3" gives "Y3". An empty pile must still
    // give one entry, whose text is empty, so that readers of the top card find something there.
    const Case cases[] = {{"R1|G2|Y3", "Y3"}, {"B4", "B4"}, {"", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("pile ") + c.pile);
        auto& step = MakeStep<GondelStartGameStep>();
        const engine::Task<void> rejoined = step.Reconnect(Rejoin(c.pile));
        ASSERT_TRUE(StepUntil([&] { return rejoined.Completed(); }, 1s));
        EXPECT_TRUE(step.IsReleased());
        // The provider hands out the framework's base records, so the cast also proves that the
        // Gondel kind was stored. It is shared by all cases, and the differing top cards show that
        // each reconnect replaces the round left by the one before.
        auto round = std::dynamic_pointer_cast<GondelStartRoundCommandDTO>(provider->RoundData());
        ASSERT_NE(round, nullptr);
        ASSERT_EQ(round->DiscardPileTopCard.Cards.size(), 1u) << "one entry, empty or not";
        EXPECT_EQ(round->DiscardPileTopCard.ToString(), c.top);
        EXPECT_EQ(round->Hand.ToString(), "R5|B7");
        EXPECT_EQ(round->RoundNumber, 3);
        EXPECT_EQ(round->DealerPosition, 1);
        EXPECT_EQ(round->RoundStartTime, 0);
        auto game = std::dynamic_pointer_cast<GondelStartGameCommandDTO>(provider->GameData());
        ASSERT_NE(game, nullptr);
        EXPECT_EQ(game->GameId, 777);
        EXPECT_EQ(game->DealerCoinFlip, 1) << "the dealer position";
        EXPECT_EQ(game->StartFirstRoundTime, 0);
        EXPECT_EQ(game->TurnTime, 20);
        EXPECT_EQ(game->GlobalTime, 120);
    }
}

// A plain framework record lacks the Gondel fields. The step's task still has to complete, with
// one error logged, the gate closed and no round record made.
TEST_F(GondelFlowStepsTest, AReconnectRecordOfAnotherKindLeavesTheGateAsItWas) {
    ExpectErrors({"Reconnect dto does not match GondelReconnectCommandDTO"});
    auto& step = MakeStep<GondelStartGameStep>();
    const engine::Task<void> rejoined = step.Reconnect(
        std::make_shared<ReconnectCommandDTO>(0, 777, UsersData(), 20, 3, 9, 1, 1, 0, 12));
    ASSERT_TRUE(StepUntil([&] { return rejoined.Completed(); }, 1s));
    EXPECT_FALSE(step.IsReleased());
    EXPECT_EQ(Logs().CountContaining("Reconnect dto does not match GondelReconnectCommandDTO"), 1u);
    // The framework's plain record stands.
    ASSERT_NE(provider->GameData(), nullptr);
    EXPECT_EQ(std::dynamic_pointer_cast<GondelStartGameCommandDTO>(provider->GameData()), nullptr);
    EXPECT_EQ(provider->RoundData(), nullptr);
}

// The screen's end arrives while the set-up is still pending, so the step has to remember it: the
// seats may be shown only when both have happened, whichever is last.
TEST_F(GondelFlowStepsTest, TheSeatsShowOnlyAfterTheScreenEndedAndTheirSetUp) {
    ExpectErrors({"client player is null, cant update coins"});
    auto& step = MakeStep<GondelLoadPlayersGameStep>();
    const engine::Task<void> started = step.StartStep(provider.get());
    GondelMatchMakingPresenter::OnMatchMakingEnded().Invoke();
    StepFrames(3);
    EXPECT_EQ(seats.calls, std::vector<std::string>{"SetupPlayers"})
        << "the seats do not stand yet";
    seats.ready.TrySetResult();
    ASSERT_TRUE(StepUntil([&] { return started.Completed(); }, 1s));
    StepFrames(2);
    EXPECT_EQ(seats.calls, (std::vector<std::string>{"SetupPlayers", "Show"}));
    // Shown once: the step no longer listens.
    GondelMatchMakingPresenter::OnMatchMakingEnded().Invoke();
    StepFrames(2);
    EXPECT_EQ(seats.calls, (std::vector<std::string>{"SetupPlayers", "Show"}));
}

// A table opened without the matchmaking screen (the offline demo lobby):
// no reveal will come, so the matchmaking step's done shows the seats once
// they stand, and only once.
TEST_F(GondelFlowStepsTest, WithoutTheScreenTheSeatsShowWhenMatchmakingIsDone) {
    ExpectErrors({"client player is null, cant update coins"});
    // The path under test depends on the matchmaking scene being absent, so a scene left loaded
    // has to stop the test here.
    ASSERT_FALSE(engine::SceneManager::IsLoaded(GondelMatchMakingPresenter::MATCH_MAKING_SCENE));
    auto& step = MakeStep<GondelLoadPlayersGameStep>();
    // Raised before StartStep on purpose: matchmaking may be done before the seats are even asked
    // for, and the step must not lose that.
    GondelMatchmakingStep::OnMatchmakingStepDone().Invoke();
    const engine::Task<void> started = step.StartStep(provider.get());
    StepFrames(3);
    EXPECT_EQ(seats.calls, std::vector<std::string>{"SetupPlayers"})
        << "the seats do not stand yet";
    seats.ready.TrySetResult();
    ASSERT_TRUE(StepUntil([&] { return started.Completed(); }, 1s));
    StepFrames(2);
    EXPECT_EQ(seats.calls, (std::vector<std::string>{"SetupPlayers", "Show"}));
    GondelMatchmakingStep::OnMatchmakingStepDone().Invoke();
    GondelMatchMakingPresenter::OnMatchMakingEnded().Invoke();
    StepFrames(2);
    EXPECT_EQ(seats.calls, (std::vector<std::string>{"SetupPlayers", "Show"}));
}

// The set-up is completed in advance, so both the start and the reconnect run through without
// waiting. The reconnect gets a null record, destroys the seats and sets them up again; the
// screen's end that follows must add no "Show".
TEST_F(GondelFlowStepsTest, AReconnectBeforeTheScreenEndedLeavesTheSeatsToTheFramework) {
    ExpectErrors({"client player is null, cant update coins"});
    auto& step = MakeStep<GondelLoadPlayersGameStep>();
    seats.ready.TrySetResult();
    const engine::Task<void> started = step.StartStep(provider.get());
    ASSERT_TRUE(StepUntil([&] { return started.Completed(); }, 1s));
    const engine::Task<void> rejoined = step.Reconnect(nullptr);
    ASSERT_TRUE(StepUntil([&] { return rejoined.Completed(); }, 1s));
    GondelMatchMakingPresenter::OnMatchMakingEnded().Invoke();
    StepFrames(3);
    EXPECT_EQ(seats.calls,
              (std::vector<std::string>{"SetupPlayers", "DestroyPlayers", "SetupPlayers"}));
}

}  // namespace
