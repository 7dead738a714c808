// The Gondel hand on the shipped hand-deck templates: its order, its arc,
// browsing, the opponent's counter, takes, the idle cycle, the input lock
// and the deal of the first spread.
#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "GondelDeckFixture.h"
#include "engine/core/Destroy.h"
#include "gondel/presentation/table/GondelCardView.h"
#include "gondel/presentation/table/GondelFreezeCardView.h"

namespace {

// Drives a GondelCardDeck from outside: tests build a hand with MakeHand, spread it, move the
// frames on with Step or StepFor, and read the cards through At, which follows the deck's sorted
// order and not the order of adding. The deck remembers whether it has been spread: an immediate
// first spread only places the cards, an animated one deals them from the origin, and ClearDeck
// brings the first spread back. Presses, drags and drag ends reach the deck through static events
// of BaseCardPresenter, so tests may invoke these directly instead of moving the pointer. The
// helpers here read a card's lock, its face and its shift from rest.
class GondelCardDeckTest : public GondelDeckFixture {
protected:
    static bool IsStatic(const GondelCardPresenter& card) { return card.CardView()->IsStatic; }
    // Face up means that the back image's object is switched off. MakeHand switches it on for each
    // card, so a new hand starts unrevealed.
    static bool Revealed(const GondelCardPresenter& card) {
        return !card.CardView()->_backImage->GameObject().ActiveSelf();
    }
    // The card's x on the fan less its rest place.
    static float FromRest(const GondelCardPresenter& card) {
        return card.Rect()->AnchoredPosition().x - card.OriginalPosition()->x;
    }
    // The deck ready for browsing: spread at once, its cards free.
    GondelCardDeck& SpreadHand(int cards) {
        static const char* const texts[] = {"Y1", "Y2", "Y3", "Y4", "Y5", "B1", "B2", "B3",
                                            "B4", "B5", "R1", "R2", "R3", "R4", "R5"};
        // The count must lie between 0 and 15, the length of the list; a larger one would read
        // past its end.
        std::vector<std::string> hand(texts, texts + cards);
        GondelCardDeck& deck = MakeHand(true, hand);
        // An immediate spread leaves the cards unlocked, so a press may follow after a single
        // frame.
        deck.SpreadDeck(true, true);
        Step();
        return deck;
    }
};

TEST_F(GondelCardDeckTest, AClientHandRunsByColourThenValueAndKeepsEveryCard) {
    struct Case {
        const char* name;
        std::vector<std::string> colours, values, cards, fan;
        std::vector<std::string> warnings;
    };
    // Unlisted entries go behind every listed card, not just to the end of their own colour. In
    // the third case Y9 has a listed colour, yet it follows B2 because its value is unknown: Y1,
    // B2, Y9, BD2.
    const Case cases[] = {
        {"both rules",
         {"Y", "B"},
         {"1", "2"},
         {"B2", "Y1", "B1", "Y2"},
         {"Y1", "Y2", "B1", "B2"},
         {}},
        {"an unlisted colour follows",
         {"Y", "B"},
         {"1", "2"},
         {"G1", "Y2", "B1", "G2"},
         {"Y2", "B1", "G1", "G2"},
         {"card colour \"G\" is not in the sorting rules"}},
        {"an unlisted value follows",
         {"Y", "B"},
         {"1", "2"},
         {"Y9", "Y1", "BD2", "B2"},
         {"Y1", "B2", "Y9", "BD2"},
         {"card value \"9\" is not in the sorting rules",
          "card value \"D2\" is not in the sorting rules"}},
        {"a repeated entry places its cards once",
         {"Y", "B", "Y"},
         {"1", "2", "1"},
         {"B1", "Y2", "Y1"},
         {"Y1", "Y2", "B1"},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GondelCardDeck& deck = MakeHand(true, c.cards);
        // The names mislead: _sortingRule takes the colours and _colorSortingRule the values.
        deck._sortingRule = c.colours;
        deck._colorSortingRule = c.values;
        deck.SpreadDeck(true, true);
        // Spreading twice shows that the order is stable and that a warning is logged once. In the
        // second case two G cards and two spreads still give a single line.
        deck.SpreadDeck(true, true);
        EXPECT_EQ(Texts(deck.GetAllOrderedCards()), c.fan);
        for (const std::string& warning : c.warnings)
            EXPECT_EQ(LinesWith(warning), 1u) << warning;
        // Each card laid out once.
        for (const auto& card : deck.GetAllOrderedCards())
            EXPECT_TRUE(card->IsInitialized);
        deck.ClearDeck();
        // Warnings are counted over the whole log, so each case has to start with an empty one.
        Logs().Clear();
    }
    // The opponent's hand keeps the order it was given.
    GondelCardDeck& opponent = MakeHand(false, {"B2", "Y1"});
    opponent.SpreadDeck(true, true);
    EXPECT_EQ(Texts(opponent.GetAllOrderedCards()), (std::vector<std::string>{"B2", "Y1"}));
}

TEST_F(GondelCardDeckTest, TheShippedRulesNameEveryColourAndValueOfTheCardArt) {
    std::vector<std::string> cards;
    for (const char* colour : {"Y", "B", "R", "G", "L", "S", "F"})
        for (const char* value : {"1", "5", "9", "D2", "K", "P1", "DA", "LD", "FR", "DCS", "KP"})
            cards.push_back(std::string(colour) + value);
    // The first letter is the colour and the rest the value, so FD4 is colour F with value D4.
    // With the 7 x 11 combinations above this makes 83 cards.
    for (const char* special : {"FD4", "FD2C", "FC", "FDAC", "FMCS", "FTCS"})
        cards.push_back(special);
    GondelCardDeck& deck = MakeHand(true, cards);
    deck.SpreadDeck(true, true);
    // The colour warning and the value warning share this ending, so one search covers both.
    EXPECT_EQ(LinesWith("is not in the sorting rules"), 0u);
    EXPECT_EQ(deck.GetAllOrderedCards().size(), cards.size());
    EXPECT_EQ(Texts(deck.GetAllOrderedCards()).front(), "Y1");
}

TEST_F(GondelCardDeckTest, TheFanLiesOnTheArcOfTheShippedTuning) {
    // The client template: 10 degrees up to 2 cards, 5 per card up to 10,
    // 60 above; radius min(2000, 1080 x 1080 / 1920 + 800).
    struct Case {
        int cards;
        float spread;
    };
    // 1407.5 is below the cap of 2000, so the cap plays no part in these cases.
    const double radius = 607.5 + 800;
    // One card has no spread, 2 cards take the flat 10 degrees, 6 cards take 6 x 5 = 30, and 12
    // cards are past 10 and take 60.
    for (const Case c : {Case{1, 0}, Case{2, 10}, Case{6, 30}, Case{12, 60}}) {
        SCOPED_TRACE(c.cards);
        std::vector<std::string> texts;
        // The values wrap after 9, so the hand of 12 holds R1 to R3 twice. That does no harm, as
        // only places in the order are compared.
        for (int i = 0; i < c.cards; ++i)
            texts.push_back("R" + std::to_string(i % 9 + 1));
        GondelCardDeck& deck = MakeHand(true, texts);
        EXPECT_FLOAT_EQ(deck.CalculateRadius(), radius);
        deck.SpreadDeck(true, true);
        for (int i = 0; i < c.cards; ++i) {
            // Six cards over 30 degrees stand 30 / 5 = 6 apart, from -15 to 15. A single card is
            // handled apart because the divisor would be zero.
            const double angle = c.cards == 1 ? 0 : c.spread / (c.cards - 1) * i - c.spread / 2.0;
            // The quarter turn makes angle 0 point straight up. Card 0 has the most negative angle
            // and so lies furthest right: at -15 degrees its x is 1407.5 x cos 75, about 364.
            const double radians = (angle + 90) * std::numbers::pi / 180;
            const GondelCardPresenter& card = At(deck, i);
            EXPECT_NEAR(ZAngle(card), angle, 1e-4) << "card " << i;
            // Positions to float precision on a radius of 1407.5 units.
            EXPECT_NEAR(card.Rect()->AnchoredPosition().x, radius * std::cos(radians), 2e-4);
            // Taking the radius off puts the top of the arc at y = 0, so the outer cards lie below
            // it.
            EXPECT_NEAR(card.Rect()->AnchoredPosition().y, radius * std::sin(radians) - radius,
                        2e-4);
        }
        deck.ClearDeck();
    }
}

TEST_F(GondelCardDeckTest, APressInACrowdedHandFansTheNeighboursApart) {
    // The client template: browsing above 6 cards; the card template moves a
    // browsed neighbour 45 aside and pushes the others 60.
    struct Case {
        const char* name;
        int cards;
        int touched;
        int touches;  // fingers on the screen
        bool interactable;
        std::vector<float> offsets;  // from rest, per card; empty: nothing moves
    };
    // Card 0 is the rightmost, so cards before the touched one move right (positive) and those
    // after it move left (negative). With card 4 touched, 3 and 5 move 45 and the rest 60, while
    // card 4 itself stays.
    const Case cases[] = {
        {"the first card", 9, 0, 1, true, {0, -45, -60, -60, -60, -60, -60, -60, -60}},
        {"a middle card", 9, 4, 1, true, {60, 60, 60, 45, 0, -45, -60, -60, -60}},
        {"the last card", 9, 8, 1, true, {60, 60, 60, 60, 60, 60, 60, 45, 0}},
        {"exactly the threshold", 6, 3, 1, true, {}},
        {"two touches", 9, 4, 2, true, {}},
        {"a deck not interactable", 9, 4, 1, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GondelCardDeck& deck = SpreadHand(c.cards);
        deck.SetInteraction(c.interactable);
        // The press below counts as one finger itself, so only the others are set here, and before
        // it, so that they are already down when the deck hears of the press.
        if (c.touches > 1)
            pointer.Touches(c.touches - 1);
        const engine::Vector2 strip = StripOf(deck, c.touched);
        pointer.Down(strip, 7);
        StepFor(engine::Seconds(0.3));
        for (int i = 0; i < c.cards; ++i) {
            const GondelCardPresenter& card = At(deck, i);
            const float expected = c.offsets.empty() ? 0 : c.offsets[i];
            EXPECT_NEAR(FromRest(card), expected, 0.01) << "card " << i;
            // Only the touched card and its direct neighbours carry the flag. With card 4 touched
            // these are 3, 4 and 5; the cards pushed by 60 do not.
            const bool browsed = !c.offsets.empty() && std::abs(i - c.touched) <= 1;
            EXPECT_EQ(card.IsBeingBrowsed, browsed) << "card " << i;
        }
        if (!c.offsets.empty()) {
            // The press starts the idle wait anew, so after 0.3 s just that much is gone from it.
            EXPECT_NEAR(deck.IdleTimer(), deck._resetDeckIdleTime - 0.3, 0.02);
        }
        pointer.Up(strip, 7);
        pointer.Touches(0);
        // The next hand is built at the same place, so this one has to be cleared away before the
        // next press.
        deck.ClearDeck();
        Step();
    }
}

TEST_F(GondelCardDeckTest, ACardOfAnotherDeckBrowsesNothing) {
    GondelCardDeck& hand = SpreadHand(9);
    GondelCardDeck& other = MakeHand(true, {"G1"}, {0, 400});
    other.SpreadDeck(true, true);
    Step();
    // The event is shared by all decks, so a deck has to check that the card is its own. The hand
    // of 9 is large enough to browse, so its size is not what keeps it still.
    BaseCardPresenter::OnCardPointerDown().Invoke(&At(other, 0));
    StepFor(engine::Seconds(0.3));
    for (int i = 0; i < 9; ++i)
        EXPECT_FALSE(At(hand, i).IsBeingBrowsed) << i;
}

TEST_F(GondelCardDeckTest, TheOpponentsCounterShowsTheCardsLeft) {
    GondelCardDeck& deck = MakeHand(false, {"", "", "", ""});
    engine::Text* counter = Counter(deck);
    ASSERT_NE(counter, nullptr);
    deck.SpreadDeck(true, false);
    // An immediate first spread places the cards only.
    EXPECT_EQ(counter->GetText(), "");
    deck.SpreadDeck(false, false);
    StepFor(engine::Seconds(0.3));
    EXPECT_EQ(counter->GetText(), "4");
    EXPECT_TRUE(counter->GameObject().ActiveInHierarchy());
    EXPECT_FALSE(At(deck, 0)._logo->IsEnabled());
    EXPECT_EQ(counter->RectTransform()->AnchoredPosition(), At(deck, 0).Rect()->AnchoredPosition());
    // Drawn above every card: after the deck among its siblings.
    EXPECT_GT(counter->Transform().SiblingIndex(), deck.Transform().SiblingIndex());
    // The text and the place are read without a step in between, so the take itself must update
    // both. The loop ends at 1 because At(deck, 0) needs a card left in the hand.
    for (const char* left : {"3", "2", "1"}) {
        BaseCardPresenter* taken = deck.GetCard();
        ASSERT_NE(taken, nullptr);
        engine::Destroy(&taken->GameObject());
        EXPECT_EQ(counter->GetText(), left);
        EXPECT_EQ(counter->RectTransform()->AnchoredPosition(),
                  At(deck, 0).Rect()->AnchoredPosition());
    }
    deck.ClearDeck();
    EXPECT_EQ(counter->GetText(), "");
    Step();
    EXPECT_NE(Counter(deck), nullptr);  // the counter outlives the cards
    // The client's hand has no counter of its own to keep.
    GondelCardDeck& client = MakeHand(true, {"R1"});
    client.SpreadDeck(false, true);
    // Even an animated spread, which fills the opponent's counter, creates none here.
    EXPECT_EQ(Counter(client), nullptr);
}

TEST_F(GondelCardDeckTest, ATakeSkipsFrozenCardsAndACardTheDeckLacksGivesNothing) {
    GondelCardDeck& deck = MakeHand(true, {"R1", "R2", "R3"});
    deck.SpreadDeck(true, true);
    const auto all = deck.GetAllCards();
    auto* first = dynamic_cast<GondelCardPresenter*>(all[0]);
    first->FreezeCardView()->FreezeCard();
    // Frozen cards are never playable.
    EXPECT_EQ(Texts(deck.GetAllPlayableCards({Card("1", "R"), Card("2", "R")})),
              (std::vector<std::string>{"R2"}));
    // A take without a card: the first that is not frozen.
    EXPECT_EQ(deck.GetObject(std::any(), CardDeck::Filter()), all[1]);
    // A card the deck lacks: nothing, also when a filter is given.
    const Card absent("9", "G");
    // The filter accepts every card, so a deck that fell back to it when the card was missing
    // would hand one out.
    EXPECT_EQ(deck.GetObject(std::any(&absent),
                             CardDeck::Filter([](BaseCardPresenter*) { return true; })),
              nullptr);
    // A card it holds: that card, frozen or not.
    EXPECT_EQ(deck.GetObject(std::any(first->Card()), {}), first);
    // Only frozen cards left: the first of them.
    dynamic_cast<GondelCardPresenter*>(all[2])->FreezeCardView()->FreezeCard();
    // The takes above have removed R2 and R1, so R3 is the only card left, and it is frozen.
    EXPECT_EQ(deck.GetObject(std::any(), {}), all[2]);
    EXPECT_TRUE(deck.IsEmpty());
    // A card without an overlay counts as free.
    GondelCardPresenter& plain = MakeGondelCard("Y1");
    plain._freezeCardView = nullptr;
    EXPECT_TRUE(GondelCardDeck::IsFreeCard(&plain));
    EXPECT_FALSE(GondelCardDeck::IsFreeCard(nullptr));
}

TEST_F(GondelCardDeckTest, TheIdleCycleLiftsThePlayableCardsAndCollapsesABrowse) {
    GondelCardDeck& deck = MakeHand(true, {"Y1", "Y2", "Y3", "Y4", "B1", "B2", "B3", "B4", "B5"});
    // The waits are set before the first spread, since that spread starts the timer from them.
    deck._resetDeckIdleTime = 2;
    deck._resetDeckReHighlightDelay = 0.5f;
    for (const auto& card : deck.GetAllCards())
        card->SetCardInteraction(card->Card()->Type == "Y");
    deck.SpreadDeck(false, true);
    // The first spread starts the cycle at idle time plus the deal.
    EXPECT_FLOAT_EQ(deck.IdleTimer(), 2 + deck._animationDuration);
    // The lift comes at 2 s plus the deal's length. It must fall between 2.3 and 2.5 s, and the
    // timer must be near 2 again at the end, so these steps rely on a shipped _animationDuration
    // close to 0.5 s.
    StepFor(engine::Seconds(2.3));
    for (int i = 0; i < 9; ++i)
        EXPECT_FALSE(At(deck, i).IsHighlighted()) << i;
    StepFor(engine::Seconds(0.2));
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(At(deck, i).IsHighlighted(), At(deck, i).Card()->Type == "Y") << i;
    EXPECT_NEAR(deck.IdleTimer(), 2, 0.05);

    // A held pointer restarts the wait instead.
    for (int i = 0; i < 9; ++i)
        At(deck, i).UnHighLightCard();
    const engine::Vector2 strip = StripOf(deck, 6);
    pointer.Down(strip);
    StepFor(engine::Seconds(2.1));
    EXPECT_FALSE(At(deck, 0).IsHighlighted());
    // The timer keeps running under a held pointer and begins again at 2 when it runs out. At 2.1
    // s about 1.9 is left.
    EXPECT_GT(deck.IdleTimer(), 1.8f);
    pointer.Up(strip);
    Step();

    // A browse is collapsed when the wait runs out, then the short wait.
    BaseCardPresenter::OnCardPointerDown().Invoke(&At(deck, 4));
    EXPECT_TRUE(At(deck, 4).IsBeingBrowsed);
    StepFor(engine::Seconds(2.05));
    EXPECT_FALSE(At(deck, 4).IsBeingBrowsed);
    EXPECT_NEAR(deck.IdleTimer(), 0.5, 0.05);
    // 0.3 s is enough for the cards to slide back and still inside the short wait of 0.5 s, so no
    // new lift mixes in.
    StepFor(engine::Seconds(0.3));
    for (int i = 0; i < 9; ++i)
        EXPECT_NEAR(FromRest(At(deck, i)), 0, 0.01) << i;

    // ClearDeck stops the cycle; the next deal starts it again.
    deck.ClearDeck();
    EXPECT_EQ(deck.IdleTimer(), 0);
    StepFor(engine::Seconds(3));
    deck.AddObject(static_cast<BaseCardPresenter*>(&MakeGondelCard("R1")));
    deck.SpreadDeck(false, true);
    EXPECT_FLOAT_EQ(deck.IdleTimer(), 2 + deck._animationDuration);
}

TEST_F(GondelCardDeckTest, AnAnimatedSpreadFreesTheCards200msAfterItStarted) {
    GondelCardDeck& deck = MakeHand(true, {"Y1", "Y2"});
    // This uses up the first spread without a deal, so the animated ones below only move the
    // cards.
    deck.SpreadDeck(true, true);
    EXPECT_FALSE(IsStatic(At(deck, 0)));
    deck.SpreadDeck(false, true);
    EXPECT_TRUE(IsStatic(At(deck, 0)));
    EXPECT_TRUE(Waiting("cards spread lock delay", TaskType::Delay));
    StepFor(engine::Seconds(0.1));
    deck.SpreadDeck(false, true);  // a second one inside the first's lock
    StepFor(engine::Seconds(0.08));
    EXPECT_TRUE(IsStatic(At(deck, 0)));
    // Counted from the first spread this is 0.22 s. The second began at 0.1 s and would hold until
    // 0.3 s, but the end of the first lock frees the cards all the same.
    StepFor(engine::Seconds(0.04));  // the first's 200 ms have passed
    EXPECT_FALSE(IsStatic(At(deck, 1)));
    // The second locks again on its own, then frees at its own time.
    deck.EnableDisableCardsInteraction(true);
    // Now 0.32 s have passed, so the second spread's own 200 ms are over too.
    StepFor(engine::Seconds(0.1));
    EXPECT_FALSE(IsStatic(At(deck, 0)));
    EXPECT_FALSE(IsStatic(At(deck, 1)));
}

TEST_F(GondelCardDeckTest, TheFirstSpreadDealsAndRevealsHalfwayWithOneSoundPerCard) {
    for (bool isClient : {true, false}) {
        SCOPED_TRACE(isClient ? "client" : "opponent");
        audio->Clear();
        GondelCardDeck& deck = MakeHand(isClient, {"Y1", "Y2", "B1"});
        const float duration = deck._animationDuration;
        EXPECT_FLOAT_EQ(deck.GetDeckSpreadTime(), duration + deck._animationDelay);
        deck.SpreadDeck(false, true);
        EXPECT_FALSE(deck.IsFirstSpread());
        for (int i = 0; i < 3; ++i) {
            const GondelCardPresenter& card = At(deck, i);
            // From the deck's origin, tilted by a whole 0 to 14 degrees.
            EXPECT_EQ(card.Rect()->AnchoredPosition(), (engine::Vector2{0, 0}));
            // ZAngle maps angles above 180 to negative ones, so a rounding error just under 0
            // reads as a tiny negative tilt and not as nearly 360.
            const float tilt = ZAngle(card);
            EXPECT_GE(tilt, -1e-3);
            EXPECT_LE(tilt, 14);
            EXPECT_NEAR(tilt, std::round(tilt), 1e-3);
            EXPECT_FALSE(Revealed(card));
            EXPECT_FALSE(card.IsInitialized);
        }
        Step();
        EXPECT_TRUE(At(deck, 0).IsInitialized);
        // Together with the Step above this must stay short of half the deal, so a frame has to be
        // shorter than 0.04 s. The next 0.05 s carry it past the half.
        StepFor(engine::Seconds(duration / 2 - 0.04));
        EXPECT_FALSE(Revealed(At(deck, 0)));
        StepFor(engine::Seconds(0.05));
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(Revealed(At(deck, i)), isClient) << i;
        StepFor(engine::Seconds(duration));
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(At(deck, i).Rect()->AnchoredPosition().x, At(deck, i).OriginalPosition()->x,
                        0.01);
            EXPECT_NEAR(ZAngle(At(deck, i)), At(deck, i).OriginalRotation()->z, 0.01);
        }
        std::vector<std::string> reveals;
        for (const std::string& clip : audio->PlayedClips())
            if (clip == GondelCardDeck::CARD_REVEAL_SOUND)
                reveals.push_back(clip);
        // The opponent's hand plays three sounds as well, although its cards stay face down.
        EXPECT_EQ(reveals.size(), 3u);

        // A later spread moves without a deal; after ClearDeck it deals again.
        audio->Clear();
        deck.SpreadDeck(false, true);
        StepFor(engine::Seconds(0.3));
        EXPECT_TRUE(audio->PlayedClips().empty());
        deck.ClearDeck();
        EXPECT_TRUE(deck.IsFirstSpread());
        deck.AddObject(static_cast<BaseCardPresenter*>(&MakeGondelCard("R4")));
        deck.SpreadDeck(false, true);
        EXPECT_EQ(At(deck, 0).Rect()->AnchoredPosition(), (engine::Vector2{0, 0}));
        StepFor(engine::Seconds(duration + 0.1));
        EXPECT_THAT(*audio, Played(GondelCardDeck::CARD_REVEAL_SOUND));
        deck.ClearDeck();
        Step();
    }
}

TEST_F(GondelCardDeckTest, ADealWithoutAnAuthoredCurveStillReachesTheFan) {
    GondelCardDeck& deck = MakeHand(true, {"Y1", "Y2", "Y3"});
    // A curve without keys gives the deal no easing of its own to follow.
    deck._animationCurve = engine::AnimationCurve();
    deck.SpreadDeck(false, true);
    StepFor(engine::Seconds(deck._animationDuration / 2));
    // Card 0 rests about 184 units right of the centre, at 7.5 degrees on the arc. The middle card
    // rests at x = 0, where the deal starts, so it could not show any movement.
    EXPECT_GT(std::abs(At(deck, 0).Rect()->AnchoredPosition().x), 1);
    StepFor(engine::Seconds(deck._animationDuration));
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(At(deck, i).Rect()->AnchoredPosition().x, At(deck, i).OriginalPosition()->x,
                    0.01)
            << i;
}

TEST_F(GondelCardDeckTest, DraggingACardResetsTheOthersAndItsEndCancelsTheDrag) {
    GondelCardDeck& deck = SpreadHand(3);
    for (int i = 0; i < 3; ++i)
        At(deck, i).SetCardInteraction(true);
    GondelCardView& second = *At(deck, 1).CardView();
    engine::PointerEventData data;
    data.Position = StripOf(deck, 1);
    second.OnBeginDrag(data);
    EXPECT_TRUE(second.IsDragging);
    GondelCardView& first = *At(deck, 0).CardView();
    // The event data still holds the point on card 1. Only the drag flags are checked here, so the
    // position does not matter.
    first.OnBeginDrag(data);
    EXPECT_FALSE(second.IsDragging);  // reset by the other card's drag
    EXPECT_TRUE(first.IsDragging);
    // Only the static event is raised, not the view's own end of drag, so it is the deck that
    // clears the flag.
    BaseCardPresenter::OnEndDrag().Invoke(&At(deck, 0));
    EXPECT_FALSE(first.IsDragging);
}

}  // namespace
