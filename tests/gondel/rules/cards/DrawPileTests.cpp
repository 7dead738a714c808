// The draw pile and its floating penalty deck: the penalty amounts, drawing
// from both decks, the arrow, taps, the reconnect and every way a penalty
// move can end.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "DrawPileFixture.h"
#include "engine/core/Destroy.h"
#include "gondel/rules/cards/GondelDrawCardHighlightData.h"
#include "gondel/rules/messages/GondelReconnectCommandDTO.h"
#include "support/PointerInjector.h"

namespace {

// Adds two helpers to the pile fixture: the floating cards as a set of pointers, which shows
// whether the same cards are still there and not just as many, and a reconnect record that carries
// a penalty. The tests drive the pile through SetCardsOnFloatingDeck, GetCard, HighlightDeck or
// Reconnect and step frames until the work ends. The animating mark belongs to ConsumeCard and not
// to one pile, so it is checked next to the deck counts.
class DrawPileTest : public DrawPileFixture {
protected:
    std::set<BaseCardPresenter*> FloatingCards() const {
        const auto cards = FloatingDeck().GetAllCards();
        return {cards.begin(), cards.end()};
    }
    // AccumulatedDraw exists on the Gondel record, so the framework record is built first,
    // wrapped, and then given the penalty.
    static std::shared_ptr<GondelReconnectCommandDTO> Reconnect(int accumulatedDraw) {
        auto record = std::make_shared<GondelReconnectCommandDTO>(
            ReconnectCommandDTO(0, 777, UsersData(), 20, 1, 3, 1, 0, 1, 15));
        record->AccumulatedDraw = accumulatedDraw;
        return record;
    }
};

TEST_F(DrawPileTest, TheFloatingDeckFollowsThePenaltyAmount) {
    struct Case {
        int floating;
        int amount;
        int floatingAfter;
        std::string counterAfter;
    };
    const std::vector<Case> cases{
        {2, 4, 4, "+4"},   // two more cards lifted
        {4, 2, 2, "+2"},   // two cards back
        {3, 3, 3, "+3"},   // the same penalty again
        {2, -1, 2, "+2"},  // no change
        {3, -2, 0, ""},    // taken: every card back, the counter gone
        {2, 0, 2, ""},     // cleared: the counter goes, the cards stay
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.floating) + " floating, amount " + std::to_string(c.amount));
        // The cases share one pile. Without this the cards left by the case before would turn the
        // opening Show into a change from an unknown count instead of a build from zero.
        pile->DestroyFloatingDeck();
        Step();
        Show(c.floating);
        ASSERT_EQ(Floating(), c.floating);
        // Taken after the opening Show, so the comparison below covers the second move alone.
        const std::set<BaseCardPresenter*> before = FloatingCards();

        Show(c.amount);
        EXPECT_EQ(Floating(), c.floatingAfter);
        EXPECT_EQ(Counter(), c.counterAfter);
        EXPECT_GE(OnPile(), Minimum());
        EXPECT_FALSE(ConsumeCard::IsAnimating());
        // Holds for the rows 3 to 3, 2 with -1 and 2 with 0. An equal count would also pass if
        // cards had been swapped; equal pointers would not.
        if (c.floatingAfter == c.floating) {
            EXPECT_EQ(FloatingCards(), before) << "no card moved";
        }
    }
}

TEST_F(DrawPileTest, ATakenPenaltyReturnsTheCardsAtOnceAClearedOneAnimatesTheCounterAway) {
    Show(3);
    // Called directly because Show steps frames until the move ends, which would hide that the
    // cards are back before the first one.
    engine::Task<void> taken = pile->SetCardsOnFloatingDeck(GondelConsumeCard::MINUS_TWO, false);
    EXPECT_EQ(Floating(), 0) << "the cards are back before any frame";
    ASSERT_TRUE(StepUntil([&] { return taken.Completed(); }, engine::Seconds(5)));

    Show(2);
    engine::Task<void> cleared = pile->SetCardsOnFloatingDeck(0, false);
    Step();
    EXPECT_FALSE(cleared.Completed()) << "the counter leaves with its animation";
    ASSERT_TRUE(StepUntil([&] { return cleared.Completed(); }, engine::Seconds(5)));
    EXPECT_EQ(Counter(), "");
    EXPECT_EQ(Floating(), 2);
}

TEST_F(DrawPileTest, DrawingTakesTheFloatingCardsFirstAndThePileKeepsItsMinimum) {
    Show(2);
    const std::set<BaseCardPresenter*> floating = FloatingCards();
    std::vector<BaseCardPresenter*> drawn;
    // With a minimum of m this draws m + 3 cards: two floating ones and m + 1 from the pile. That
    // is more than the minimum itself, so the check in the loop sees a long run of draws.
    for (int i = 0; i < 3 + Minimum(); ++i) {
        drawn.push_back(pile->GetCard());
        ASSERT_NE(drawn.back(), nullptr);
        EXPECT_GE(OnPile(), Minimum());
    }
    // Which of the two floating cards comes first is left open; only the third draw has to come
    // from the pile.
    EXPECT_EQ(floating.count(drawn[0]), 1u);
    EXPECT_EQ(floating.count(drawn[1]), 1u);
    EXPECT_EQ(floating.count(drawn[2]), 0u);
    EXPECT_EQ(Floating(), 0);
}

TEST_F(DrawPileTest, TheArrowStandsByTheAccumulatedDraw) {
    struct Case {
        int accumulatedDraw;
        bool force;
        bool shown;
        float height;
    };
    // The height steps up between 1 and 2: 0 and 1 give 215, 2 and 6 give 385. The last row
    // repeats 2 without force and finds the arrow still shown by the row before, so the call has
    // to hide it; its height is not read.
    const std::vector<Case> cases{
        {0, true, true, 215}, {1, true, true, 215}, {2, true, true, 385},
        {6, true, true, 385}, {2, false, false, 0},
    };
    engine::GameObject& arrow = *pile->_arrowIndicator;
    for (const Case& c : cases) {
        SCOPED_TRACE("accumulated draw " + std::to_string(c.accumulatedDraw));
        GondelDrawCardHighlightData data;
        data.ShouldHighlight = true;
        data.AccumulatedDraw = c.accumulatedDraw;
        pile->HighlightDeck(data, c.force);
        EXPECT_EQ(arrow.ActiveSelf(), c.shown);
        if (c.shown) {
            EXPECT_FLOAT_EQ(arrow.RectTransformOrNull()->AnchoredPosition().y, c.height);
        }
        EXPECT_TRUE(pile->_highlightObject->ActiveSelf());
    }
    // A default record asks for no highlight, and force does not override that.
    GondelDrawCardHighlightData off;
    pile->HighlightDeck(off, true);
    EXPECT_FALSE(pile->_highlightObject->ActiveSelf());
}

TEST_F(DrawPileTest, ATapOnTheTapAreaOrOnAnyCardOfEitherDeckDrawsOnce) {
    int draws = 0;
    // The handle has to live as long as the test, since the subscription ends with it.
    auto counting = ConsumeCard::OnDrawClicked().AddScoped([&] { ++draws; });
    PointerInjector finger([this] { Step(); });
    Show(2);

    finger.Click(pile->_clickArea->GameObject());
    EXPECT_EQ(draws, 1) << "tap area";
    // Clicked by screen point and not by object, so the tap goes to whatever takes input at that
    // spot.
    BaseCardPresenter* floating = FloatingDeck().GetAllCards().front();
    finger.Click(PointerInjector::ScreenCenterOf(floating->GameObject()));
    EXPECT_EQ(draws, 2) << "floating card";

    // Without the tap area over it, the pile's own top card takes the tap.
    pile->_clickArea->GameObject().SetActive(false);
    finger.Click(PileDeck().GameObject());
    EXPECT_EQ(draws, 3) << "pile card";

    // A card the pile handed out is no longer the pile's.
    BaseCardPresenter* taken = pile->GetCard();
    // Raised on the card itself, so the result depends on who still listens to it and not on where
    // the card lies.
    taken->OnStaticCardInteracted.Invoke(taken);
    EXPECT_EQ(draws, 3);
}

TEST_F(DrawPileTest, AReconnectRebuildsTheFloatingDeckFromTheRecord) {
    Show(4);
    pile->Reconnect(Reconnect(2));
    // Both conditions are needed: the mark can be clear before the rebuild starts, and the count
    // can reach 2 while the move still runs.
    ASSERT_TRUE(StepUntil([&] { return !ConsumeCard::IsAnimating() && Floating() == 2; },
                          engine::Seconds(5)));
    // Time for a late change to show up before the final counts are read.
    StepFor(engine::Seconds(2));
    EXPECT_EQ(Floating(), 2);
    EXPECT_EQ(Counter(), "+2");
    EXPECT_TRUE(pile->_cardDepthImage->ActiveSelf());
    EXPECT_GE(OnPile(), Minimum());

    // A record of the framework alone clears the penalty and shows none.
    pile->Reconnect(
        std::make_shared<ReconnectCommandDTO>(0, 777, UsersData(), 20, 1, 3, 1, 0, 1, 15));
    StepFor(engine::Seconds(1));
    EXPECT_EQ(Floating(), 0);
    EXPECT_EQ(Counter(), "");
}

// Each way out of a penalty move leaves the pile free for the next one. The
// cases run one after the other on the same pile.
TEST_F(DrawPileTest, EveryWayOutOfAPenaltyMoveClearsTheAnimatingMark) {
    ExpectErrors({"Waiting for previous consume card animation timed out"});
    struct Case {
        std::string name;
        std::function<engine::Task<void>()> act;
    };
    const std::vector<Case> cases{
        {"the animation fails",
         [this] {
             engine::Task<void> move = pile->SetCardsOnFloatingDeck(2, false);
             Step();
             // One frame into the move, so the animation disappears under a move that has already
             // begun.
             engine::Destroy(&pile->_consumeCardAnimation->GameObject());
             StepFor(engine::Seconds(1));
             return move;
         }},
        {"an earlier move never ends",
         [this] {
             const int before = Floating();
             // Setting the mark by hand plays the part of a move that never clears it. The new
             // move waits for CONSUME_CARD_ANIM_TIMEOUT and then faults; the extra half second
             // lets that happen before the checks.
             ConsumeCard::IsAnimating() = true;
             engine::Task<void> move = pile->SetCardsOnFloatingDeck(before + 2, false);
             StepFor(engine::Seconds(GondelConsumeCard::CONSUME_CARD_ANIM_TIMEOUT + 0.5));
             EXPECT_TRUE(move.IsFaulted());
             EXPECT_EQ(Floating(), before) << "the decks are left as they were";
             return move;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Task<void> move = c.act();
        EXPECT_TRUE(move.Completed());
        EXPECT_FALSE(ConsumeCard::IsAnimating());
        // One more than whatever the case left, so the follow-up is a real change and not a repeat
        // of the same amount.
        const int next = Floating() + 1;
        Show(next);
        EXPECT_EQ(Floating(), next) << "the next penalty still moves";
    }
}

TEST_F(DrawPileTest, APileDestroyedDuringAMoveLeavesNoMoveMarked) {
    engine::Task<void> move = pile->SetCardsOnFloatingDeck(4, false);
    Step();
    // Without this the last check could pass simply because the move had never set the mark.
    ASSERT_TRUE(ConsumeCard::IsAnimating());
    engine::Destroy(&pile->GameObject());
    StepFrames(2);
    EXPECT_TRUE(move.Completed());
    EXPECT_FALSE(ConsumeCard::IsAnimating());
}

}  // namespace
