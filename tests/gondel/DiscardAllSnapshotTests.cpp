// What a player sees of a discard-all card's sequence, drawn offscreen into
// build/.

#include <gtest/gtest.h>

#include "FeltSnapshot.h"
#include "SpecialCardPlayFixture.h"
#include "gondel/presentation/animations/SpecialCardDiscardAllPresenter.h"

namespace {

// Deals six cards, plays the first of them, SDCS, and draws the table twice: while the discard-all
// sequence is counting and after the play has ended. The picture in the middle is tied to the
// model's counter rather than to a fixed time.
class DiscardAllSnapshotTest : public TableSnapshot<SpecialCardPlayFixture> {
protected:
    // Gives 0 while there is no presenter or no model yet, so the wait for a count of 2 can poll
    // from before the sequence exists.
    int Counted() const {
        SpecialCardDiscardAllPresenter* effect = Effect<SpecialCardDiscardAllPresenter>();
        SpecialCardDiscardAllModel* model =
            effect != nullptr ? effect->GondelDiscardAllModel() : nullptr;
        return model != nullptr ? model->Counter : 0;
    }
};

TEST_F(DiscardAllSnapshotTest, TheCounterRunsOnTheTableWhileTheCardsFlyToThePile) {
    if (renderer == nullptr)
        GTEST_SKIP() << "no offscreen renderer";
    DealTo(Client(), {"SDCS", "Y3", "S5", "R7", "B1", "G4"});
    script.SetPlaySilent(true);
    StartPlay(Client(), "SDCS|Y3|S5|R7|B1|G4");
    StepFor(engine::Seconds(1));
    ReleaseAt(*CardOf(Client(), "SDCS"), 0.6f);
    ASSERT_TRUE(StepUntil([&] { return Counted() >= 2; }, engine::Seconds(4)));
    StepFor(engine::Milliseconds(100));
    Snapshot("gondel-discard-all-sequence.png");

    ASSERT_TRUE(StepUntil([&] { return Effect<SpecialCardDiscardAllPresenter>() == nullptr; },
                          engine::Seconds(6)));
    script.SetPlaySilent(false);
    // The answer comes only once the presenter is gone; Y3, S5 and R7 have then left the hand.
    Answer(script.PlayAnswer("SDCS"));
    ASSERT_TRUE(PlayEnds());
    StepFor(engine::Seconds(1));
    EXPECT_EQ(HandTexts(Client()), (std::vector<std::string>{"B1", "G4"}));
    Snapshot("gondel-discard-all-after.png");
}

}  // namespace
