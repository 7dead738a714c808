// What a player sees of the colour choice and of a plus card's total, drawn
// offscreen into build/.

#include <gtest/gtest.h>

#include "FeltSnapshot.h"
#include "SpecialCardPlayFixture.h"

namespace {

// Plays a special card from the client's hand and draws the table once its effect has shown. The
// colour card needs a second act, a click on a colour button, before its play can be awaited; the
// plus card needs a pending amount on the pile before the turn starts. Effects run on after
// PlayEnds, so their results are polled with a time limit.
class PlusKingColorSnapshotTest : public TableSnapshot<SpecialCardPlayFixture> {};

TEST_F(PlusKingColorSnapshotTest, TheColourChoiceOpensOverTheTableAndTheCardTakesThePick) {
    if (renderer == nullptr)
        GTEST_SKIP() << "no offscreen renderer";
    DealTo(Client(), {"LC", "R5", "B7", "G2"});
    StartPlay(Client(), "LC|R5|B7|G2");
    StepFor(engine::Seconds(1));
    ReleaseAt(*CardOf(Client(), "LC"), 0.6f);
    // The button is null until the overlay is there, and it is dereferenced for the click below.
    ASSERT_TRUE(StepUntil([&] { return ColorButton("B") != nullptr; }, engine::Seconds(2)));
    StepFor(engine::Seconds(1));
    Snapshot("gondel-colour-choice.png");

    pointer.Click(*ColorButton("B"));
    AwaitPlay(1);
    ASSERT_TRUE(PlayEnds());
    ASSERT_TRUE(StepUntil([&] { return Effect<SpecialCardChangeColorPresenter>() == nullptr; },
                          engine::Seconds(3)));
    StepFor(engine::Seconds(2));
    ASSERT_NE(TopOfPile(), nullptr);
    // LC was thrown and B picked, so the top card reads BC.
    EXPECT_EQ(Shown(TopOfPile()), "BC");
    Snapshot("gondel-colour-blue.png");
}

TEST_F(PlusKingColorSnapshotTest, APlusFourOnAPendingTwoShowsSixOnThePile) {
    if (renderer == nullptr)
        GTEST_SKIP() << "no offscreen renderer";
    DealTo(Client(), {"LD4", "R5", "B7"});
    // The pending two must lie on the pile before the play; the thrown LD4 adds four, and the
    // counter goes to "+6".
    Finish(pile->SetCardsOnFloatingDeck(2, false));
    StartPlay(Client(), "LD4|R5|B7", 2);
    StepFor(engine::Seconds(1));
    ReleaseAt(*CardOf(Client(), "LD4"), 0.6f);
    AwaitPlay(1);
    ASSERT_TRUE(PlayEnds());
    ASSERT_TRUE(StepUntil([&] { return Counter() == "+6"; }, engine::Seconds(3)));
    StepFor(engine::Seconds(2));
    Snapshot("gondel-plus-four-total.png");
}

}  // namespace
