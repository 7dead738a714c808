// What a player sees of a "+4" penalty: the number growing in the middle of
// the table, then settled on the floating deck beside the draw pile.
#include <gtest/gtest.h>

#include "FeltSnapshot.h"
#include "PenaltyAnimationFixture.h"

namespace {

class PenaltySnapshotTest : public FeltSnapshot<PenaltyAnimationFixture> {};

TEST_F(PenaltySnapshotTest, APlusFourGrowsMidTableThenSettlesOnTheFloatingDeck) {
    if (renderer == nullptr)
        GTEST_SKIP() << "no offscreen renderer";
    // A draw pile of its own under the penalty, as the table shows it.
    for (int i = 0; i < 3; ++i)
        MakeGondelCard("", {0, 0}, Pile());
    std::vector<BaseCardPresenter*> cards = CardsOnPile(4, 5);
    // Face down, as the pile holds them.
    for (int i = 0; i < Pile()->ChildCount(); ++i)
        ViewOf(*Pile()->GetChild(i)->GameObject().GetComponent<GondelCardPresenter>())
            ._backImage->GameObject()
            .SetActive(true);
    engine::Task<void> task = penalty->PlusTwoAnimation(cards, 4, false);
    StepFor(engine::Seconds(0.5), std::chrono::milliseconds(10));
    ASSERT_NE(Number(), nullptr);
    EXPECT_GT(Number()->LocalScale().x, 2.5f);
    EXPECT_EQ(TextOf(*Number()), "+4");
    Snapshot("gondel-penalty-plus-four-growing.png");

    StepFor(engine::Seconds(3), std::chrono::milliseconds(10));
    EXPECT_TRUE(task.Completed());
    EXPECT_EQ(Number()->AnchoredPosition(), Floating()->AnchoredPosition());
    EXPECT_EQ(Floating()->ChildCount(), 4);
    Snapshot("gondel-penalty-plus-four-settled.png");
}

}  // namespace
