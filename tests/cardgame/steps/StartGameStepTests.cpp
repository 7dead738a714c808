/*
 * Drives StartGameStep with server frames and checks the shared match record, the step's gate and
 * its subscription. A step is created and initialised on the provider, a "G2" frame is sent, and
 * the frame loop runs so that the handler can store the round. StartStep and Reconnect return
 * tasks whose completion shows whether the step is waiting. InitStep has to come first, because it
 * gives the step its record and rounds are recorded even before StartStep.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cardgame/services/StartOfPlayFixture.h"
#include "cardgame/steps/StartGameStep.h"
#include "engine/core/Destroy.h"

namespace {

class StartGameStepTest : public StartOfPlayFixture {
protected:
    // Stops short of StartStep, so each test decides whether a round arrives before or after the
    // start. The scene object owns the step; the reference is valid until that object is
    // destroyed.
    StartGameStep& MakeStep() {
        auto& made = engine::GameObject::Create("StartGame")->AddComponent<StartGameStep>();
        made.InitStep(provider.get());
        return made;
    }
    // Releases the game queue after the delivery and runs two frames, so a caller can check the
    // record as soon as this returns.
    void SendRound(const std::string& frame) {
        Deliver(frame);
        ReleaseGameQueue();
        StepFrames(2);
    }
};

TEST_F(StartGameStepTest, AnEarlyRoundIsRecordedOnceAndTheFrameworkGateStaysClosed) {
    StartGameStep& start = MakeStep();
    // "G2" arrives while earlier steps still run: the step has not started.
    SendRound(kRoundOne);
    ASSERT_NE(provider->RoundData(), nullptr);
    EXPECT_EQ(provider->RoundData()->GameId, 777);
    EXPECT_EQ(provider->RoundData()->RoundNumber, 1);
    EXPECT_EQ(provider->RoundData()->DealerPosition, 0);

    engine::Task<void> waiting = start.StartStep(provider.get());
    StepFor(engine::Seconds(2));
    EXPECT_FALSE(waiting.Completed()) << "only the game's step opens the gate";
    EXPECT_FALSE(start.IsReleased());
    EXPECT_EQ(Running("AwaitGate(IsConditionMet) StartGameStep"),
              std::vector<TaskType>{TaskType::General});
    EXPECT_EQ(audio->PlayedClips(), std::vector<std::string>{"GameplayMusic"});
    EXPECT_TRUE(audio->IsPlaying("GameplayMusic"));
    EXPECT_TRUE(audio->Events().back().loop);

    // The handler ran once: a later round is the round step's.
    const auto first = provider->RoundData();
    // Round 2 with dealer 1 differs from the stored round, and comparing the shared pointers would
    // also reveal an equal record put in its place.
    SendRound("G2{777,2,1}");
    EXPECT_EQ(provider->RoundData(), first);

    start.SetRelease(true);
    StepFrames(2);
    EXPECT_TRUE(waiting.Completed());
}

TEST_F(StartGameStepTest, DestroyingTheStepEndsAWaitingStartAndItsSubscription) {
    StartGameStep& start = MakeStep();
    engine::Task<void> waiting = start.StartStep(provider.get());
    StepFrames(3);
    ASSERT_FALSE(waiting.Completed());
    engine::Destroy(&start.GameObject());
    StepFrames(2);
    EXPECT_TRUE(waiting.Completed());
    SendRound(kRoundOne);
    EXPECT_EQ(provider->RoundData(), nullptr);

    // DestroyImmediate alone drops the subscription too.
    StartGameStep& other = MakeStep();
    other.DestroyImmediate(std::any());
    // No test step is subscribed now: the first went with its object, the second by
    // DestroyImmediate, so the record stays null.
    SendRound("G2{777,1,0}");
    EXPECT_EQ(provider->RoundData(), nullptr);
}

TEST_F(StartGameStepTest, AReconnectRecordStartsAtOnceWithTheDealerAsTheCoinFlip) {
    StartGameStep& start = MakeStep();
    const auto before = provider->GameData();
    ASSERT_NE(before, nullptr);
    // Game 778 is not the game of the earlier record, so the checks below can tell that the values
    // came from this answer; 25 returns as the turn time.
    auto answer =
        std::make_shared<ReconnectCommandDTO>(0, 778, before->UsersData, 25, 3, 7, 1, 1, 0, 12);
    engine::Task<void> reconnect = start.Reconnect(answer);
    EXPECT_TRUE(reconnect.Completed());
    const auto game = provider->GameData();
    ASSERT_NE(game, nullptr);
    EXPECT_NE(game, before);
    EXPECT_EQ(game->GameId, 778);
    EXPECT_EQ(game->DealerCoinFlip, 1);
    EXPECT_EQ(game->StartFirstRoundTime, 0);
    EXPECT_EQ(game->TurnTime, 25);
    EXPECT_EQ(game->UsersData.Users.size(), before->UsersData.Users.size());
    EXPECT_FALSE(start.IsReleased()) << "the gate is not touched";
}

TEST_F(StartGameStepTest, AContextThatIsNotTheMatchRecordIsNotKept) {
    // Built by hand because MakeStep would pass the provider. A null context must survive both a
    // round frame and a null reconnect answer.
    auto& start = engine::GameObject::Create("StartGame")->AddComponent<StartGameStep>();
    start.InitStep(nullptr);
    SendRound(kRoundOne);
    EXPECT_EQ(provider->RoundData(), nullptr);
    engine::Task<void> reconnect = start.Reconnect(nullptr);
    EXPECT_TRUE(reconnect.Completed());
}

}  // namespace
