// What a player sees of drawing: the table with its draw pile, a floating
// penalty deck and a discard pile; and a drawn card waiting between Play and
// Keep. Written into build/.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Random.h"
#include "gondel/FeltSnapshot.h"
#include "gondel/TablePlacementFixture.h"
#include "gondel/rules/cards/GondelDrawCardHighlightData.h"
#include "gondel/rules/messages/DrawMatchFixture.h"

namespace {

class DrawPileSnapshotTest : public TableSnapshot<TablePlacementFixture> {};
class DrawAndPlaySnapshotTest : public TableSnapshot<DrawMatchFixture> {};

TEST_F(DrawPileSnapshotTest, TheDrawPileWithAPenaltyOfFourAndThreeCardsOnTheDiscardPile) {
    if (renderer == nullptr)
        GTEST_SKIP() << "no offscreen renderer";
    engine::Random::Seed(11);
    table->_maximumCardsInPile = 3;
    for (const std::string text : {"R5", "B2", "G7"})
        Land(std::any(static_cast<BaseCardPresenter*>(&MakeGondelCard(text))), &client);
    // The opponent's plus card onto the pile: a penalty of four for the client.
    Land(Request(MakeGondelCard("YD2"), "", 4, true), &opponent);
    WaitForPile();
    GondelDrawCardHighlightData invite;
    invite.ShouldHighlight = true;
    invite.AccumulatedDraw = 4;
    pile->HighlightDeck(invite, true);
    StepFor(engine::Seconds(0.5));

    Snapshot("gondel-table-draw-pile.png");
    EXPECT_EQ(Floating(), 4);
    EXPECT_EQ(Counter(), "+4");
    EXPECT_FLOAT_EQ(pile->_arrowIndicator->RectTransformOrNull()->AnchoredPosition().y, 385);
    EXPECT_EQ(PileTexts(), (std::vector<std::string>{"B2", "G7", "YD2"}));
    EXPECT_NE(ZAngle(*table->Cards().back()), 0.0f);
}

TEST_F(DrawAndPlaySnapshotTest, ADrawnCardBetweenPlayAndKeep) {
    if (renderer == nullptr)
        GTEST_SKIP() << "no offscreen renderer";
    DealTo(Client(), {"R5", "B7", "Y1"});
    Client().RevealPlayerDeck(true, true, true);
    ClientDraws(1, "G4", true);
    ASSERT_TRUE(StepUntil(
        [&] {
            DrawAndPlayView* view = draw->DrawAndPlayViewInstance();
            return view != nullptr && view->_KeepButton->GameObject().ActiveInHierarchy();
        },
        engine::Seconds(5)));
    StepFor(engine::Seconds(1));
    Snapshot("gondel-table-draw-and-play.png");
    DrawAndPlayView* view = draw->DrawAndPlayViewInstance();
    ASSERT_EQ(view->IdleCards().size(), 1u);
    EXPECT_EQ(view->IdleCards().front()->Card()->ToString(), "G4");
    EXPECT_TRUE(view->_playButton->GameObject().ActiveInHierarchy());
}

}  // namespace
