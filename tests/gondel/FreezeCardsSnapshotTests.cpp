// What a player sees after the opponent's freeze card, drawn offscreen into
// build/.

#include <gtest/gtest.h>

#include "FeltSnapshot.h"
#include "SpecialCardPlayFixture.h"
#include "gondel/presentation/table/GondelFreezeCardView.h"

namespace {

// Draws the shared play fixture's table with the fixture's felt pushed to the back, so that the
// frozen cards can be looked at in a picture as well as counted.
class FreezeCardsSnapshotTest : public TableSnapshot<SpecialCardPlayFixture> {};

TEST_F(FreezeCardsSnapshotTest, ThreeClientCardsFrozenAndTheCardInItsNewColour) {
    if (renderer == nullptr)
        GTEST_SKIP() << "no offscreen renderer";
    DealTo(Client(), {"R5", "R5", "B2", "G7", "Y1"});
    DealTo(Opponent(), {"", "", "", ""});
    StartPlay(Opponent(), "");
    StepFor(engine::Seconds(1));
    ReleaseGameQueue();
    // Seat "1" is the client. The answer names R5, B2 and Y1 once each, so one of the two red 5s
    // stays free and three cards freeze.
    Answer(FakeMatchScript::OpponentPlay(
        "BFR", 1, R"({"cCr":"Y","fCd":{"fPd":{"1":{"ct":3,"fc":"R5|B2|Y1"}}}})"));
    ASSERT_TRUE(PlayEnds());
    StepFor(engine::Seconds(4));
    int frozen = 0;
    for (BaseCardPresenter* card : Client().GetAllCardsFromPlayer()) {
        auto* gondel = dynamic_cast<GondelCardPresenter*>(card);
        frozen += gondel != nullptr && gondel->FreezeCardView() != nullptr &&
                          gondel->FreezeCardView()->IsFrozen()
                      ? 1
                      : 0;
    }
    EXPECT_EQ(frozen, 3);
    // The discard's text starts with its colour: BFR with the chosen Y reads YFR.
    EXPECT_EQ(table->GetFirstDiscardCard(), "YFR");
    Snapshot("gondel-freeze-opponent.png");
}

}  // namespace
