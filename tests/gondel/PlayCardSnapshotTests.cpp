// What a player sees of a turn's play, drawn offscreen into build/.

#include <gtest/gtest.h>

#include "FeltSnapshot.h"
#include "PlayCardMatchFixture.h"

namespace {

class PlayCardSnapshotTest : public TableSnapshot<PlayCardMatchFixture> {
protected:
    // The table settles: the throw has landed and the hand is re-laid.
    void Settle() { StepFor(engine::Seconds(3)); }
};

TEST_F(PlayCardSnapshotTest, TheClientsPlayedCardLiesOnThePileAndTheHandCloses) {
    if (renderer == nullptr)
        GTEST_SKIP() << "no offscreen renderer";
    DealTo(Client(), {"R5", "B7", "G2", "Y4"});
    StartPlay(Client(), "R5|B7|G2|Y4");
    Settle();
    ReleaseAt(*CardOf(Client(), "R5"), 0.6f);
    AwaitPlay(1);
    ASSERT_TRUE(PlayEnds());
    Settle();
    EXPECT_EQ(table->GetFirstDiscardCard(), "R5");
    EXPECT_EQ(HandTexts(Client()).size(), 3u);
    Snapshot("gondel-play-client.png");
}

TEST_F(PlayCardSnapshotTest, TheOpponentsCardLiesFaceUpOnThePile) {
    if (renderer == nullptr)
        GTEST_SKIP() << "no offscreen renderer";
    DealTo(Opponent(), {"", "", "", ""});
    DealTo(Client(), {"R5", "B7"});
    StartPlay(Opponent(), "");
    ReleaseGameQueue();
    Answer(FakeMatchScript::OpponentPlay("G2", 1));
    ASSERT_TRUE(PlayEnds());
    Settle();
    EXPECT_EQ(table->GetFirstDiscardCard(), "G2");
    EXPECT_EQ(HandTexts(Opponent()).size(), 3u);
    Snapshot("gondel-play-opponent.png");
}

TEST_F(PlayCardSnapshotTest, TheWinButtonStandsOnTheClientsLastCard) {
    if (renderer == nullptr)
        GTEST_SKIP() << "no offscreen renderer";
    DealTo(Client(), {"R5"});
    script.SetPlaySilent(true);
    StartPlay(Client(), "R5");
    Settle();
    Snapshot("gondel-play-win-button.png");
}

}  // namespace
