// What a player sees of the draw hint: the test table on the client's turn
// with nothing to play, the draw pile's arrow and highlight raised by the
// hint controller. Written into build/.
#include <gtest/gtest.h>

#include "HintMatchFixture.h"
#include "gondel/FeltSnapshot.h"

namespace {

class HintSnapshotTest : public TableSnapshot<HintMatchFixture> {};

TEST_F(HintSnapshotTest, TheDrawHintOnTheDrawPile) {
    if (renderer == nullptr)
        GTEST_SKIP() << "no offscreen renderer";
    DealTo(Opponent(), {"", "", "", "", ""});
    DealTo(Client(), {"R5", "B7", "Y1", "G4"});
    Client().RevealPlayerDeck(true, true, true);
    SendGame(TurnOf(1, ""));
    pile->_highlightObject->SetActive(false);
    pile->_arrowIndicator->SetActive(false);
    BoosterStep();
    ASSERT_NO_FATAL_FAILURE(SendBoosters(0, 0));

    engine::Task<bool> shown = hints->ShowHint();
    StepFor(engine::Seconds(1));
    Snapshot("draw-hint.png");
    EXPECT_FALSE(shown.Completed());
    EXPECT_TRUE(pile->_highlightObject->ActiveSelf());
    EXPECT_TRUE(pile->_arrowIndicator->ActiveSelf());
    hints->StopAllHints();
    Step();
    EXPECT_TRUE(shown.Completed());
}

}  // namespace
