// The matchmaking screen in the shipped scenes over the loopback peers
// (MatchMakingSceneFixture): the search hands over to the table scene, whose
// match director plays the find-game request, "G1" and "G2" against the
// peer's script, and the opponent reveal ends the screen. Offscreen
// snapshots of the search and of the reveal go to build/.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "cardgame/services/TaskService.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Text.h"
#include "gondel/MatchMakingSceneFixture.h"
#include "gondel/rules/messages/GondelStartGameCommandDTO.h"
#include "lobby/views/FlatAvatarView.h"
#include "support/fake_server/FakeTurnMessages.h"

namespace {

using namespace std::chrono_literals;

using MatchMakingSceneTest = MatchMakingSceneFixture;

std::string TextOf(const engine::Ref<engine::Text>& text) {
    return text ? text->GetText() : "<none>";
}

std::string Nickname(const GondelMatchMakingView& view) {
    return TextOf(view._opponentNicknameView);
}

TEST_F(MatchMakingSceneTest, TheSearchHandsOverToTheTableAndTheRevealEndsIt) {
    renderer = UseOffscreenRenderer(960, 540);
    ASSERT_NO_FATAL_FAILURE(OpenMatchMaking());
    GondelMatchMakingView& view = *View();
    // The client's lines: 7 of 10 won.
    EXPECT_EQ(TextOf(view._clientPlayerLevel), "8 \n Level");
    EXPECT_EQ(TextOf(view._clientPlayerWinRate), "70% \n Win");
    EXPECT_TRUE(PumpUntil([&] { return audio->IsPlaying("SearchingForOpponent"); }, 2s));
    Snapshot("matchmaking-search.png");

    // The table scene comes in beside it and its director plays the match.
    ASSERT_TRUE(PumpUntil([&] { return Director() != nullptr; }, 10s));
    EXPECT_TRUE(Loaded("GameScene"));
    EXPECT_EQ(engine::SceneManager::ActiveScene()->Name(), "GameScene");
    ASSERT_TRUE(PumpUntil([&] { return Nickname(view) == "Opp"; }, 10s)) << "no reveal";
    const GondelMatchMakingPresenter& presenter = *Presenter();
    ASSERT_NE(presenter.StartGameRecord(), nullptr) << "G1 is kept";
    EXPECT_EQ(presenter.StartGameRecord()->GameId, PlainCardMatchScript::kGameId);
    EXPECT_EQ(TextOf(view._opponentPlayerLevel), "9 \n Level");
    EXPECT_EQ(TextOf(view._opponentPlayerWinRate), "40% \n Win");
    auto* avatar = dynamic_cast<FlatAvatarView*>(view._opponentFlatAvatarView.Get());
    ASSERT_NE(avatar, nullptr);
    EXPECT_EQ(avatar->AvatarData().value_or(""), "Avatar_F_3");
    EXPECT_EQ(ended, 0) << "the reveal is still on";
    // The avatar's sprite loads over a few frames.
    StepFor(engine::Seconds(0.5));
    Snapshot("matchmaking-reveal.png");

    ASSERT_TRUE(PumpUntil([&] { return ended == 1 && !Loaded("MatchMaking"); }, 10s));
    EXPECT_EQ(tcp.Received("L1").size(), 1u);
    EXPECT_EQ(loads, (std::vector<std::string>{"MatchMaking", "GameScene"}));
    EXPECT_EQ(startingMatchMaking, 1);
    EXPECT_EQ(startGameWhenSceneOpen, 0);
    EXPECT_EQ(Sent("Game:MatchMaking:Start"), 1);
    EXPECT_EQ(Sent("Game:MatchMaking:Connected"), 1);
    for (const AnalyticsEvent& e : events) {
        if (e.Name.rfind("Game:MatchMaking:", 0) == 0) {
            EXPECT_EQ(e.Channels, (std::vector<std::string>{"Game", "GameStats"})) << e.Name;
        }
    }
    EXPECT_TRUE(movesTo.empty());
    // The timers went with the screen: no bug report, no timeout event.
    StepFor(engine::Seconds(2));
    EXPECT_EQ(Sent("Game:MatchMaking:Timeout"), 0);
}

TEST_F(MatchMakingSceneTest, ANewMatchOnTheTableSceneStartsItsDirectorAndLoadsNothing) {
    NeverAnswerTheFindGame();
    Await(QO::C().SceneManager().LoadSceneAsync("GameScene", engine::LoadMode::Additive));
    ASSERT_TRUE(PumpUntil([&] { return Director() != nullptr; }, 10s));
    // The end game's new-game request drops the last director.
    GameState()->EndGame();
    Step();
    ASSERT_EQ(Director(), nullptr);
    loads.clear();

    ASSERT_NO_FATAL_FAILURE(OpenMatchMaking());
    ASSERT_TRUE(PumpUntil([&] { return Director() != nullptr; }, 10s));
    EXPECT_EQ(startGameWhenSceneOpen, 1);
    EXPECT_EQ(startingMatchMaking, 1);
    EXPECT_EQ(loads, std::vector<std::string>{"MatchMaking"}) << "no second table scene";
}

TEST_F(MatchMakingSceneTest, AReconnectReplyUnloadsTheScreenWithoutTheEnd) {
    // A reply before any start record leaves the load-players step without
    // players to seat; that step says so, and so do the round's deal and
    // turn after it.
    ExpectErrors({"client player is null, cant update coins", "No client player to deal to",
                  "EvaluateTurn player is null"});
    NeverAnswerTheFindGame();
    ASSERT_NO_FATAL_FAILURE(OpenMatchMaking());
    ASSERT_TRUE(PumpUntil([&] { return tcp.Received("L1").size() == 1; }, 10s));
    FakeTurnMessages::Reconnect reply;
    reply.gameId = PlainCardMatchScript::kGameId;
    ASSERT_TRUE(tcp.Send(FakeTurnMessages::Frame(reply)));
    ASSERT_TRUE(PumpUntil([&] { return !Loaded("MatchMaking"); }, 10s));
    StepFor(engine::Seconds(3));
    EXPECT_EQ(ended, 0);
    EXPECT_TRUE(movesTo.empty());
}

TEST_F(MatchMakingSceneTest, ACancelBeforeTheGameStartGoesToTheLobbyAndNoTimeoutFollows) {
    device.SetRemoteValues(FakeDevice::Remote::Cloud, {{"Analytics_MatchmakingThreshold", 5}});
    NeverAnswerTheFindGame();
    ASSERT_NO_FATAL_FAILURE(OpenMatchMaking());
    ASSERT_TRUE(PumpUntil([&] { return tcp.Received("L1").size() == 1; }, 10s));
    View()->BTNCancelClicked();
    EXPECT_EQ(movesTo, std::vector<std::string>{"Lobby"});
    EXPECT_FALSE(audio->IsPlaying("SearchingForOpponent")) << "the cancel stops all audio";
    StepFor(engine::Seconds(8));
    EXPECT_EQ(Sent("Game:MatchMaking:Timeout"), 0);
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(startingMatchMaking, 1);
}

TEST_F(MatchMakingSceneTest, TheTimeoutEventFollowsTheRemoteThresholdOnce) {
    device.SetRemoteValues(FakeDevice::Remote::Cloud, {{"Analytics_MatchmakingThreshold", 5}});
    NeverAnswerTheFindGame();
    ASSERT_NO_FATAL_FAILURE(OpenMatchMaking());
    StepFor(engine::Seconds(4.9));
    EXPECT_EQ(Sent("Game:MatchMaking:Timeout"), 0);
    StepFor(engine::Seconds(0.2));
    EXPECT_EQ(Sent("Game:MatchMaking:Timeout"), 1);
    StepFor(engine::Seconds(6));
    EXPECT_EQ(Sent("Game:MatchMaking:Timeout"), 1);
}

}  // namespace
