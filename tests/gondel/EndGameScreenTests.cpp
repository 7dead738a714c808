// The end-game screen from its shipped template, driven by the calls of the
// end-game step and its phases in their order: the stages of a won and a lost
// match on the animator and the manual clock, the video button's set-up and
// the missing-zone report sent to the loopback host, the skips, the rewarded
// video moving the screen on, the continue gate, the trail hooks, the level-up
// event reaching a real table controller under the framework root, and the
// score gap.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "EndGameScreenFixture.h"
#include "cardgame/CoreManager.h"
#include "engine/core/Destroy.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "gondel/flow/GondelEndGameLevelUpPopUpPhase.h"
#include "gondel/flow/GondelTableController.h"
#include "gondel/presentation/screens/VoskPointGapEndGameView.h"
#include "lobby/model/LobbyModels.h"
#include "missions/model/ChallengeTypes.h"
#include "missions/model/GoodMissionToken.h"

namespace {

// The framework root with the game's table controller, as the game's root
// makes it.
class GondelTablesRoot : public CoreManager {
protected:
    void CreateControllers() override {
        CoreManager::CreateControllers();
        CoreTableController = std::make_unique<GondelTableController>();
    }
};

class EndGameScreenTest : public EndGameScreenFixture {
protected:
    // The payout of a won match: coins and gems, with a mission token.
    static QuarloGoodsList Payout() {
        QuarloGoodsList goods = Goods({{"C", 1200}, {"G", 5}});
        goods.Goods.push_back(std::make_unique<GoodMissionToken>(2, 31, ALL_CHALLENGE_TYPES[0]));
        return goods;
    }

    // The win call and the declaration of a match, as their phases call them.
    void DeclareResult(const QuarloGoodsList& payout, int32_t level = 5) {
        const QuarloGoodsList offer = Goods({{"C", 1200}});
        ASSERT_TRUE(Finish(presenter->ShowEndGameKelmoState(&offer)));
        presenter->SetDeclarationData(&payout, level, &payout, &payout);
        ASSERT_TRUE(Finish(presenter->ShowEndGameDeclaration()));
    }

    std::size_t Reports() { return peer.Requests("/saveLog").size(); }
};

}  // namespace

TEST_F(EndGameScreenTest, AWonMatchRunsItsStagesInTheStepsOrderUpToTheContinueGate) {
    LogIn();
    Load(EndGameResultType::Win, true);
    EXPECT_EQ(Label(view->_collectButtonText), "Collect");

    // The win call: the button set up and listened to, the win look.
    const QuarloGoodsList offer = Goods({{"C", 1200}});
    engine::Task<void> kelmo = presenter->ShowEndGameKelmoState(&offer);
    Step();
    EXPECT_EQ(button->calls, std::vector<std::string>{"Init"});
    EXPECT_EQ(button->videoEnded.Count(), 1u);
    EXPECT_EQ(button->popupClosed.Count(), 1u);
    EXPECT_EQ(button->infoClicked.Count(), 1u);
    EXPECT_EQ(Anim().GetInteger(GondelEndGameView::WinTieLose), 0);
    EXPECT_TRUE(Anim().GetBool(GondelEndGameView::Phases));
    EXPECT_TRUE(InState("KelmoWin"));
    // The clip lasts 1.5 s.
    EXPECT_NEAR(TimeToFinish(kelmo), 1.5, 0.1);

    // The declaration: goods credited once with the balances, the level, the
    // multiplier of no selected table.
    const QuarloGoodsList payout = Payout();
    presenter->SetDeclarationData(&payout, 5, &payout, &payout);
    engine::Task<void> declaration = presenter->ShowEndGameDeclaration();
    Step();
    EXPECT_TRUE(InState("DeclarationWin"));
    ASSERT_EQ(credits.size(), 1u);
    EXPECT_EQ(credits[0].goods, "C1200 G5 MissionToken2");
    EXPECT_TRUE(credits[0].updateModel);
    EXPECT_EQ(Label(view->_userWinLevelText), "LEVEL 5");
    EXPECT_EQ(Label(view->_userLoseLevelText), "LEVEL 5");
    EXPECT_EQ(Label(view->_multiplicationText), "x1");
    EXPECT_NEAR(TimeToFinish(declaration), 1.2, 0.1);
    EXPECT_EQ(LinesWith("Start end game flow without bets"), 1u);
    EXPECT_EQ(Codes(view->EndgameAwardedGoods()), "C1200 G5 MissionToken2");

    // The update-elements phase: leaderboard, then the trail and its steps.
    ASSERT_TRUE(Finish(presenter->ShowLeaderBoard(true)));
    ASSERT_TRUE(Finish(presenter->ShowTrail(3, false)));
    EXPECT_EQ(trailSteps, std::vector<int32_t>{3});
    // The last phase: the last panel, then the gate until continue.
    ASSERT_TRUE(Finish(presenter->ShowLastPanel(nullptr)));
    engine::Task<void> gate = presenter->GetCompletionButtonCTS().Task();
    StepFrames(3);
    EXPECT_TRUE(InState("Last"));
    EXPECT_TRUE(view->_endGameContainer->ActiveInHierarchy());
    EXPECT_FALSE(gate.Completed());
    // The collect button of the layout is the continue button.
    engine::Button* collect = view->_collectButtonText->GameObject()
                                  .Transform()
                                  .Parent()
                                  ->GameObject()
                                  .GetComponent<engine::Button>();
    ASSERT_NE(collect, nullptr);
    ASSERT_TRUE(collect->Click());
    Step();
    EXPECT_TRUE(gate.Completed());
}
