// The online road of a match whose end pays crowns, in process, on loopback
// peers set up as gondel-peer sets itself up: the crowns reach the player's
// goods on the end-game screen, the pass relay asks the game server for the
// pass progress, and back in the Lobby the pass panel shows that progress.
#include "OnlineMatchFixture.h"

#include "battlepass/model/BattlePassModel.h"
#include "battlepass/views/LobbyBattlePassProgressBarWithLevelView.h"
#include "gondel/lobby/GondelBattlePassLobbyPanelView.h"

namespace {

using namespace std::chrono_literals;

class CrownsMatchPassPanelRoadTest : public online_match::OnlineMatchRoadFixture {
protected:
    // The Lobby's pass panel once its view has started.
    static GondelBattlePassLobbyPanelView* StartedPanel() {
        const auto panels = engine::FindObjectsOfType<GondelBattlePassLobbyPanelView>();
        GondelBattlePassLobbyPanelView* panel = panels.size() == 1 ? panels.front() : nullptr;
        return panel != nullptr && panel->IsInteractable() ? panel : nullptr;
    }
    static std::string ShownProgress(GondelBattlePassLobbyPanelView& panel) {
        auto* bar = panel._progressBarWithLevelView.Get();
        return bar != nullptr && bar->progressText ? bar->progressText->GetText() : "<none>";
    }
};

// The server ends the match with the pass progress it brought ("H5") and
// pays its crowns in "G5": the crowns reach the player's goods on the
// end-game screen, where the pass relay fetches the progress; back in the
// Lobby the panel replays the match's progress (fetching it once more, as
// the game's panel does for a match's pass record) and shows it.
TEST_F(CrownsMatchPassPanelRoadTest, AMatchPayingCrownsRefreshesThePassAndTheLobbysPanelShowsIt) {
    Boot();
    ASSERT_TRUE(ReachLobby());
    FollowTheMatch();
    BattlePassModel& model = BattlePassModel::Instance();
    GondelBattlePassLobbyPanelView* panel = nullptr;
    ASSERT_TRUE(PumpForGameTime(
        [&] { return model.IsInitialized() && (panel = StartedPanel()) != nullptr; }, 40s));
    ASSERT_TRUE(PumpForGameTime([&] { return ShownProgress(*panel) == "0/100"; }, 20s))
        << ShownProgress(*panel);
    const size_t asks = battlePass.Received(FakeBattlePassServer::GET_PROGRESS).size();

    // The server's progress once the match's 70 crowns are counted.
    engine::Json progress = FakeBattlePassServer::DefaultProgress();
    progress["bBe"] = 170;
    progress["csp"] = 70;
    battlePass.SetAnswer(FakeBattlePassServer::GET_PROGRESS, progress);
    beforeTheMatch = [](PlainCardMatchScript& match) {
        match.SetExtraPayoutGoods(engine::Json::array({{{"gTe", "PP"}, {"id", 0}, {"quy", 70}}}));
        match.SetEndGamePassProgress(170, 1, 100, 70, 1);
    };
    ASSERT_NO_FATAL_FAILURE(PlayAMatch());
    ASSERT_NO_FATAL_FAILURE(PlayToTheEnd());
    ASSERT_TRUE(PumpForGameTime([&] { return gameEnds == 1 && matchEnds == 1; }, 80s));
    ASSERT_TRUE(PumpForGameTime([&] { return model.CurrentStageProgress == 70; }, 40s))
        << "the payout's crowns fetched the progress";
    EXPECT_TRUE(offline_match::Loaded("GameScene"));
    EXPECT_EQ(battlePass.Received(FakeBattlePassServer::GET_PROGRESS).size(), asks + 1);

    ASSERT_NO_FATAL_FAILURE(LeaveTheEndGame());
    ASSERT_TRUE(PumpForGameTime([&] { return (panel = StartedPanel()) != nullptr; }, 40s));
    EXPECT_TRUE(PumpForGameTime([&] { return ShownProgress(*panel) == "70/100"; }, 20s))
        << ShownProgress(*panel);
    StepFor(2s);
    EXPECT_EQ(battlePass.Received(FakeBattlePassServer::GET_PROGRESS).size(), asks + 2)
        << "the relay's fetch at the payout, and the panel's as it replays the match";
}

}  // namespace
