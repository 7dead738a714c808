// The end-game screen as a player sees it, drawn offscreen into build/ for a
// look: a won match's win call, its declaration (the goods, "LEVEL 5", the
// table's "x2") and its last panel, and a lost match's declaration.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "EndGameScreenFixture.h"
#include "FeltSnapshot.h"
#include "cardgame/services/CoreManager.h"
#include "lobby/model/LobbyModels.h"

namespace {

class EndGameScreenSnapshotTest : public FeltSnapshot<EndGameScreenFixture> {
protected:
    // The payout of the pictures.
    static QuarloGoodsList Payout() { return Goods({{"C", 2400}, {"G", 10}, {"EG", 2}}); }

    // The framework root with a selected table of bet multiplier 2.
    static void SelectTableOfMultiplier2() {
        engine::GameObject::Create("Root")->AddComponent<CoreManager>();
        auto table = std::make_shared<LobbyTableModel>();
        table->BetMultiplier = 2;
        CoreManager::Instance()->CoreTableController->SelectedTableModel = table;
    }
    // The declaration of the payout at level 5, stopped while its clip plays.
    void ShowDeclaration() {
        presenter->SetDeclarationData(&payout, 5, &payout, &payout);
        declaration = presenter->ShowEndGameDeclaration();
        StepFor(engine::Milliseconds(700));
        EXPECT_EQ(Label(view->_userWinLevelText), "LEVEL 5");
        EXPECT_EQ(Label(view->_multiplicationText), "x2");
    }

    const QuarloGoodsList payout = Payout();
    engine::Task<void> declaration;
};

TEST_F(EndGameScreenSnapshotTest, AWonMatchFromTheWinCallToTheLastPanel) {
    if (renderer == nullptr)
        GTEST_SKIP() << "no offscreen renderer";
    SelectTableOfMultiplier2();
    Load(EndGameResultType::Win);
    engine::Task<void> kelmo = presenter->ShowEndGameKelmoState(&payout);
    StepFor(engine::Milliseconds(600));
    Snapshot("gondel-endgame-win-call.png");
    ASSERT_TRUE(Finish(kelmo));

    ShowDeclaration();
    Snapshot("gondel-endgame-declaration.png");
    ASSERT_TRUE(Finish(declaration));

    ASSERT_TRUE(Finish(presenter->ShowLeaderBoard(true)));

    // The update-elements phase waits a frame before the trail.

    Step();
    ASSERT_TRUE(Finish(presenter->ShowTrail(3, false)));
    ASSERT_TRUE(Finish(presenter->ShowLastPanel(nullptr)));
    StepFrames(10);
    EXPECT_TRUE(InState("Last"));
    Snapshot("gondel-endgame-last-panel.png");
}

TEST_F(EndGameScreenSnapshotTest, ALostMatchsDeclaration) {
    if (renderer == nullptr)
        GTEST_SKIP() << "no offscreen renderer";
    SelectTableOfMultiplier2();
    Load(EndGameResultType::Lose);
    ASSERT_TRUE(Finish(presenter->ShowEndGameKelmoState(&payout)));
    ShowDeclaration();
    Snapshot("gondel-endgame-lost-declaration.png");
    ASSERT_TRUE(Finish(declaration));
}

}  // namespace
