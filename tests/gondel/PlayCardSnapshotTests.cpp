// What a player sees of a turn's play, drawn offscreen into build/.

#include <gtest/gtest.h>

#include "FeltSnapshot.h"
#include "gondel/presentation/table/GondelCardPresenter.h"
#include "gondel/presentation/table/GondelCardView.h"
#include "gondel/rules/cards/PlayCardMatchFixture.h"

namespace {

// Deals hands, starts a play for one seat, lets the table come to rest and draws it to an image.
// On the client's turn a test throws the card itself with ReleaseAt; on the opponent's it releases
// the game queue and answers with a scripted play. PlayEnds must hold before the pile and the hand
// are read. Without a renderer the tests skip, but the one with three throws makes its checks
// first and skips just the picture.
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
    // Four cards were dealt and R5 was thrown, so three are left.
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
    // The face G2 enters the test with this answer, not with the deal, so finding it on the pile
    // shows that the answer was used.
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
    // No ReleaseAt comes before the picture: the last card must still be in the hand.
    Settle();
    Snapshot("gondel-play-win-button.png");
}

// Between the opponent's plays its hand is spread again, which marks its
// hidden cards not playable; the cards it throws still land with their plain
// face.
TEST_F(PlayCardSnapshotTest, TheOpponentsSecondCardLandsWithItsPlainFace) {
    DealTo(Opponent(), {"", "", "", "", ""});
    DealTo(Client(), {"R5", "B7"});
    // Three throws from five cards leave two, so the loop over the hand below still has cards to
    // check.
    for (const char* card : {"G2", "G7", "B7"}) {
        SCOPED_TRACE(card);
        StartPlay(Opponent(), "");
        ReleaseGameQueue();
        Answer(FakeMatchScript::OpponentPlay(card, 1));
        ASSERT_TRUE(PlayEnds());
        Settle();
        EXPECT_EQ(table->GetFirstDiscardCard(), card);
        ASSERT_FALSE(table->Cards().empty());
        // The card that landed last is at the back of the table's cards.
        auto* view = table->Cards().back()->CardView();
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(view->_CardUnplayable);
        EXPECT_FALSE(view->_CardUnplayable->ActiveSelf()) << "not darkened on the pile";
    }
    for (BaseCardPresenter* hidden : Opponent().GetAllCardsFromPlayer()) {
        // The presenter holds its view by a base type; the cast is needed to reach the mark.
        auto* view = dynamic_cast<GondelCardView*>(hidden->View.Get());
        ASSERT_NE(view, nullptr);
        EXPECT_TRUE(view->_CardUnplayable->ActiveSelf()) << "the hand keeps its marks";
    }
    if (renderer == nullptr)
        GTEST_SKIP() << "no offscreen renderer";
    Snapshot("gondel-play-opponent-three.png");
}

}  // namespace
