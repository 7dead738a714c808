/*
 * Checks how CardDeck stores, orders, lays out and releases its cards on a table of cameras and
 * canvases built for every test. DeckOf makes a deck and feeds it cards written as a type letter
 * plus a value; the tests then spread it and compare the ordered list and the presenters'
 * transforms with figures worked out here. Two orders matter: the map order from GetAllCards, and
 * the ordered list, which is newest first until a sorted spread arranges it. GetObject and GetCard
 * take cards out, so later expectations in a test depend on the calls before them.
 */
#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <string>
#include <vector>

#include "CardTableFixture.h"
#include "engine/core/Destroy.h"
#include "support/UiTestHelpers.h"

namespace {

constexpr float kPi = 3.14159265358979f;

// Counts the spreads that reached their end.
class CountingDeck : public CardDeck {
public:
    void OnFinishSpread() override { ++finished; }
    int finished = 0;
};

// A view that records the rules it is given.
class RuleRecordingView : public BaseCardView {
public:
    void ApplyRule(const Card* modelCard, const std::any& o) override {
        // The cast throws std::bad_any_cast on anything but a std::string, so a number or an empty
        // rule that got as far as a view would not be recorded quietly.
        rules.push_back(modelCard->ToString() + " " + std::any_cast<std::string>(o));
    }
    std::vector<std::string> rules;
};

class CardDeckTest : public CardTableFixture {
protected:
    // The base SetUp comes first because it registers the types and the catalogue that MakeCard's
    // template is loaded from. The table must stand before any deck or card is made, as both are
    // put on its Default canvas.
    void SetUp() override {
        CardTableFixture::SetUp();
        BuildTable();
    }

    // A deck holding the cards, added in this order.
    template <typename Deck = CardDeck>
    Deck& DeckOf(bool isClient, const std::vector<std::string>& cards,
                 std::vector<std::string> rule = {}) {
        // MakeDeck also calls Init and sets _radius to 5000, far above the 607.5 that the canvas
        // gives, so the bound does not affect these fans.
        Deck& deck = MakeDeck<Deck>(isClient, std::move(rule));
        // AddObject takes a std::any, which keeps the exact pointer type it is given; here that is
        // BaseCardPresenter*.
        for (const std::string& text : cards)
            deck.AddObject(&MakeCard(text));
        return deck;
    }

    static float ZAngle(const BaseCardPresenter& card) {
        // Euler angles read back between 0 and 360, so a card turned by -7.5 comes as 352.5.
        // Folding the upper half down gives a signed tilt, negative for cards that lean to the
        // right.
        float z = card.Rect()->LocalEulerAngles().z;
        return z > 180 ? z - 360 : z;
    }
};

TEST_F(CardDeckTest, TheFanFollowsTheSpreadRuleAndTheCanvasRadius) {
    // Up to 2 cards 10 degrees, then 5 per card up to 6 cards, then 50.
    struct Case {
        int cards;
        float spread;
    };
    // The counts sit at the limits of the rule: 2 is the last with the minimum spread, 6 the last
    // at 5 degrees a card (6 x 5 = 30), and 7 jumps to the maximum.
    for (const Case c : {Case{1, 0}, Case{2, 10}, Case{3, 15}, Case{6, 30}, Case{7, 50}}) {
        CardDeck& deck = MakeDeck(false);
        deck._minSpread = 10;
        deck._minimumCardsThreshold = 2;
        deck._midSpreadFactor = 5;
        deck._midSpreadCardCount = 6;
        deck._maxSpread = 50;
        for (int i = 0; i < c.cards; ++i)
            deck.AddObject(&MakeCard("R" + std::to_string(i)));
        deck.SpreadDeck(true, true);
        const auto& cards = deck.GetAllOrderedCards();
        // Stops on a wrong count, as the loop below indexes the list up to c.cards.
        ASSERT_EQ(static_cast<int>(cards.size()), c.cards);
        if (c.cards > 1) {
            EXPECT_FLOAT_EQ(deck.CalculateSpread(c.cards), c.spread) << c.cards;
        }
        const float radius = 607.5f;  // 1080 x (1080 / 1920)
        for (int i = 0; i < c.cards; ++i) {
            const BaseCardPresenter& card = *cards[i];
            // The angles run evenly from minus half the spread to plus half: 3 cards over 15
            // degrees get -7.5, 0 and 7.5. A single card is set apart because the step divides by
            // c.cards - 1.
            const float angle = c.cards == 1 ? 0 : -c.spread / 2 + c.spread * i / (c.cards - 1);
            EXPECT_NEAR(ZAngle(card), angle, 1e-3) << c.cards << " cards, card " << i;
            const engine::Vector2 at = card.Rect()->AnchoredPosition();
            // The added 90 degrees put angle 0 at the top of the circle, and taking the radius off
            // y brings that top to the deck's origin. At -7.5 degrees, x is about 79.3 and y about
            // -5.2.
            EXPECT_NEAR(at.x, radius * std::cos((angle + 90) * kPi / 180), 1e-2);
            EXPECT_NEAR(at.y, radius * std::sin((angle + 90) * kPi / 180) - radius, 1e-2);
            EXPECT_EQ(card.GameObject().Name(), "Card " + std::to_string(i));
            // Draw order runs against list order: of 7 cards, card 0 gets index 6 and is the last
            // sibling, drawn over the others, while z grows by 0.1 from card to card.
            EXPECT_EQ(card.SortingIndex(), c.cards - 1 - i);
            EXPECT_EQ(card.Rect()->SiblingIndex(), c.cards - 1 - i);
            EXPECT_NEAR(card.GetViewCurrentBasePosition().z, 0.1f * i, 1e-5);
            EXPECT_TRUE(card.IsInitialized);
        }
        if (c.cards == 1) {
            EXPECT_NEAR(cards[0]->Rect()->AnchoredPosition().x, 0, 1e-3);
            EXPECT_NEAR(cards[0]->Rect()->AnchoredPosition().y, 0, 1e-3);
        }
        if (c.cards == 2) {  // the first card on the right
            EXPECT_GT(cards[0]->Rect()->AnchoredPosition().x,
                      cards[1]->Rect()->AnchoredPosition().x);
        }
        deck.ClearDeck();
    }
}

TEST_F(CardDeckTest, TheRadiusComesFromTheDefaultCanvasUpToItsBound) {
    CardDeck& deck = MakeDeck(true);
    // _radius is an upper bound on the result. 607.5 plus the offset of 100 stays below 5000 and
    // comes through as 707.5, but it exceeds 500, so 500 is returned in the last check.
    deck._radius = 5000;
    EXPECT_FLOAT_EQ(deck.CalculateRadius(), 607.5f);
    deck._radiusOffset = 100;
    EXPECT_FLOAT_EQ(deck.CalculateRadius(), 707.5f);
    deck._radius = 500;
    EXPECT_FLOAT_EQ(deck.CalculateRadius(), 500);
}

TEST_F(CardDeckTest, AClientHandGroupsByTheRuleAndOtherDecksKeepTheMapOrder) {
    CardDeck& client = DeckOf(true, {"B3", "Y9", "B1"}, {"Y", "B"});
    client.SpreadDeck(true, true);
    // The rule orders types, not values: B3 stays ahead of B1 because it was added first.
    EXPECT_EQ(Texts(client.GetAllOrderedCards()), (std::vector<std::string>{"Y9", "B3", "B1"}));

    // The same cards and rule on a deck that is not the client's leave the order of adding as it
    // was.
    CardDeck& opponent = DeckOf(false, {"B3", "Y9", "B1"}, {"Y", "B"});
    opponent.SpreadDeck(true, true);
    EXPECT_EQ(Texts(opponent.GetAllOrderedCards()), (std::vector<std::string>{"B3", "Y9", "B1"}));
    // Unsorted, the ordered list is newest first.
    CardDeck& unsorted = DeckOf(true, {"B3", "Y9", "B1"}, {"Y", "B"});
    unsorted.SpreadDeck(true, false);
    EXPECT_EQ(Texts(unsorted.GetAllOrderedCards()), (std::vector<std::string>{"B1", "Y9", "B3"}));
}

TEST_F(CardDeckTest, ACardTypeTheRuleForgotFollowsTheRuledOnesWithOneWarn) {
    // Types outside the rule keep their map order among themselves and are not grouped, so R2
    // stays between G5 and G1.
    CardDeck& deck = DeckOf(true, {"G5", "B3", "Y9", "R2", "G1"}, {"Y", "B"});
    deck.SpreadDeck(true, true);
    deck.SpreadDeck(false, true);
    EXPECT_EQ(Texts(deck.GetAllOrderedCards()),
              (std::vector<std::string>{"Y9", "B3", "G5", "R2", "G1"}));
    // One line per type, although there are two G cards and the deck is spread twice.
    EXPECT_EQ(LinesWith("card type \"G\" is not in the sorting rule"), 1u);
    EXPECT_EQ(LinesWith("card type \"R\" is not in the sorting rule"), 1u);
    // Every card is laid out.
    for (const auto& card : deck.GetAllOrderedCards())
        EXPECT_TRUE(card->Rect()->GameObject().Name().starts_with("Card "));
    // Where a new card of that type would go: after the ruled ones.
    BaseCardPresenter& extra = MakeCard("G7");
    // The call gives a sorting index to a card that the deck does not hold, counting it as a
    // sixth. Its place is 5, so the index is 6 - 1 - 5 = 0: the left end of the fan, with a
    // positive tilt.
    const auto [position, rotation] = deck.GetCardSortedPosition(&extra);
    EXPECT_EQ(extra.SortingIndex(), 0);  // last of six
    EXPECT_GT(rotation.z, 0);
    EXPECT_LT(position.x, 0);
}

TEST_F(CardDeckTest, LookUpsByFilterByIdentityAndByValue) {
    CardDeck& deck = DeckOf(true, {"B3", "Y9", "B1", "R7", "R7"});
    // GetObject removes what it returns, so the counts fall as the test goes on. This copy of the
    // list is taken first, and its indexes keep naming the same presenters.
    const auto all = deck.GetAllCards();
    // A filter that matches nothing (or none) gives the map's first card.
    EXPECT_EQ(deck.GetObject(CardDeck::Filter([](BaseCardPresenter*) { return false; })), all[0]);
    EXPECT_EQ(deck.GetObject(CardDeck::Filter()), all[1]);
    EXPECT_EQ(deck.GetCardAmountInDeck(), 3);
    // Two equal card objects are two keys; the very object finds its own.
    ASSERT_TRUE(*all[3]->Card() == *all[4]->Card());
    // Both R7 cards are equal by value, so a search by value alone would return all[3]. Identity
    // has to win over equality for the second one to be found.
    EXPECT_EQ(deck.GetObject(std::any(all[4]->Card()), {}), all[4]);
    EXPECT_EQ(deck.GetCardAmountInDeck(), 2);
    // A card rebuilt from its text finds the first presenter of equal value.
    const Card rebuilt("7", "R");
    deck.HighLightCard(&rebuilt);
    EXPECT_TRUE(all[3]->IsHighlighted());
    deck.UnHighLightCard(&rebuilt);
    EXPECT_FALSE(all[3]->IsHighlighted());
    // Highlighting used the same match by value but left the card in the deck, so it can still be
    // taken here.
    EXPECT_EQ(deck.GetObject(std::any(&rebuilt), {}), all[3]);
    // A card not in the deck: null, the filter not consulted.
    bool consulted = false;
    const Card absent("5", "G");
    EXPECT_EQ(
        deck.GetObject(std::any(&absent), [&](BaseCardPresenter*) { return consulted = true; }),
        nullptr);
    EXPECT_FALSE(consulted);
    deck.HighLightCard(&absent);
    // No card object: the filter chooses.
    EXPECT_EQ(deck.GetObject(std::any(), [&](BaseCardPresenter* p) { return p == all[2]; }),
              all[2]);
    // Five cards were added and five lookups each took one, so both the map and the ordered list
    // must now be empty.
    EXPECT_TRUE(deck.IsEmpty());
    EXPECT_TRUE(deck.GetAllOrderedCards().empty());
}

TEST_F(CardDeckTest, AnEmptyDeckGivesNothingAndDoesNotFinishASpread) {
    CountingDeck& deck = MakeDeck<CountingDeck>(true, {"Y", "B"});
    // A spread without cards neither calls OnFinishSpread nor uses up the first spread, whether it
    // is immediate or animated.
    deck.SpreadDeck(true, true);
    deck.SpreadDeck(false, false);
    EXPECT_EQ(deck.finished, 0);
    EXPECT_TRUE(deck.IsFirstSpread());
    const Card card("1", "B");
    EXPECT_EQ(deck.GetCard(), nullptr);
    EXPECT_EQ(deck.GetObject(CardDeck::Filter()), nullptr);
    EXPECT_EQ(deck.GetObject(std::any(&card), {}), nullptr);
    deck.AddObject(&MakeCard("B1"));
    deck.SpreadDeck(true, true);
    // An immediate spread has called the hook by the time it returns, so no step is needed before
    // the check.
    EXPECT_EQ(deck.finished, 1);
    EXPECT_FALSE(deck.IsFirstSpread());
    deck.ClearDeck();
    // Clearing the deck makes its next spread count as a first one again.
    EXPECT_TRUE(deck.IsFirstSpread());
}

TEST_F(CardDeckTest, AddingTakesPresentersOnlyAndRefusesADuplicate) {
    CardDeck& deck = MakeDeck(true);
    BaseCardPresenter& card = MakeCard("Y4");
    // A Card by value and a pointer to the deck are turned down just like the number and the empty
    // any: the content must be a presenter pointer.
    for (const std::any& other :
         {std::any(5), std::any(Card("4", "Y")), std::any(&deck), std::any()})
        deck.AddObject(other);
    EXPECT_TRUE(deck.IsEmpty());
    EXPECT_TRUE(deck.GetAllOrderedCards().empty());

    ExpectErrors({"is in the deck already"});
    deck.AddObject(&card);
    deck.AddObject(&card);
    EXPECT_EQ(LinesWith("card Y4 is in the deck already"), 1u);
    EXPECT_EQ(deck.GetCardAmountInDeck(), 1);
    EXPECT_EQ(deck.GetAllOrderedCards().size(), 1u);

    // Cards without a card object are each keyed by a fresh empty card.
    BaseCardPresenter& hidden1 = MakeCard("");
    BaseCardPresenter& hidden2 = MakeCard("");
    deck.AddObject(&hidden1);
    deck.AddObject(&hidden2);
    EXPECT_EQ(deck.GetCardAmountInDeck(), 3);
    // Since an empty card is a new key every time, a search by key would not notice this repeat.
    // The presenter itself has to be recognised.
    deck.AddObject(&hidden1);
    EXPECT_EQ(deck.GetCardAmountInDeck(), 3);
    EXPECT_EQ(deck.GetAllCards(), (std::vector<BaseCardPresenter*>{&card, &hidden1, &hidden2}));
}

TEST_F(CardDeckTest, ACardAddedAfterRemovalsTakesTheMostRecentlyFreedPlace) {
    CardDeck& deck = DeckOf(false, {"A1", "B2", "C3", "D4"});
    const auto all = deck.GetAllCards();
    // Places 1 and 2 are freed in that order, so E5 takes place 2 and F6 then takes place 1.
    deck.GetObject(std::any(all[1]->Card()), {});
    deck.GetObject(std::any(all[2]->Card()), {});
    deck.AddObject(&MakeCard("E5"));
    deck.AddObject(&MakeCard("F6"));
    EXPECT_EQ(Texts(deck.GetAllCards()), (std::vector<std::string>{"A1", "F6", "E5", "D4"}));
    // GetCard takes the first card out of the deck, which is why A1 is absent from the ordered
    // list below.
    EXPECT_EQ(deck.GetCard()->Card()->ToString(), "A1");
    // The ordered list is newest first.
    EXPECT_EQ(Texts(deck.GetAllOrderedCards()), (std::vector<std::string>{"F6", "E5", "D4"}));
}

TEST_F(CardDeckTest, AnAddedCardTakesItsRestPoseUnderTheDeck) {
    CardDeck& deck = MakeDeck(true);
    deck._cardSizeMultiplier = 0.8f;
    BaseCardPresenter& posed = MakeCard("Y1");
    // A pose stored beforehand becomes the card's place under the deck, except for its depth: z
    // goes from 4 to 0.
    posed.SetOriginalPosition({30, -20, 4}, {0, 0, 12}, engine::Vector3::One());
    BaseCardPresenter& fresh = MakeCard("Y2");
    deck.AddObject(&posed);
    deck.AddObject(&fresh);
    EXPECT_EQ(posed.Transform().Parent(), deck.RectTransform());
    EXPECT_EQ(posed.Rect()->LocalPosition(), (engine::Vector3{30, -20, 0}));
    EXPECT_NEAR(posed.Rect()->EulerAngles().z, 12, 1e-3);
    // With no pose stored, the card goes to the deck's origin, scaled by the size multiplier.
    EXPECT_EQ(fresh.Rect()->LocalPosition(), engine::Vector3{});
    EXPECT_EQ(fresh.Rect()->LocalScale(), engine::Vector3::One() * 0.8f);

    // Hidden deck: cards come in hidden; a spread shows them.
    deck.SetDeckVisibility(false);
    BaseCardPresenter& late = MakeCard("B2");
    deck.AddObject(&late);
    EXPECT_FALSE(late.View->_visualHolder->ActiveSelf());
    deck.SpreadDeck(true, true);
    EXPECT_TRUE(late.View->_visualHolder->ActiveSelf());
    EXPECT_FALSE(late.View->_backImage->GameObject().ActiveSelf())
        << "a client card shows its face";
    // The match is by value, as these Card objects are built on the spot. The constructor takes
    // the value before the type, so the first is B2, equal to the late card; G9 matches nothing.
    EXPECT_EQ(deck.GetAllPlayableCards({Card("2", "B"), Card("9", "G")}),
              (std::vector<BaseCardPresenter*>{&late}));
}

TEST_F(CardDeckTest, AnAnimatedSpreadArrivesInAFifthOfASecond) {
    CardDeck& deck = DeckOf(false, {"B1", "B2", "B3"});
    deck.SpreadDeck(false, true);
    const auto& cards = deck.GetAllOrderedCards();
    // IsInitialized stays false while a card is still on its way, and turns true on arrival.
    EXPECT_FALSE(cards[0]->IsInitialized);
    EXPECT_TRUE(cards[0]->View->_backImage->GameObject().ActiveSelf())
        << "an opponent card stays face down";
    // A little more than the 0.2 seconds the movement takes, so that the cards have settled on
    // their stored rest poses.
    StepFor(engine::Seconds(0.25));
    for (const auto& card : cards) {
        EXPECT_TRUE(card->IsInitialized);
        EXPECT_NEAR(card->Rect()->AnchoredPosition().x, card->OriginalPosition()->x, 1e-3);
        EXPECT_NEAR(ZAngle(*card), card->OriginalRotation()->z, 1e-3);
    }
}

TEST_F(CardDeckTest, ARuleReachesEveryCardOnlyAsAText) {
    CardDeck& deck = MakeDeck(true);
    std::vector<RuleRecordingView*> views;
    for (const char* text : {"Y1", "B2"}) {
        engine::GameObject* object =
            engine::GameObject::Create("Coded", &DefaultCanvas().Transform(), true);
        // The object stays inactive until View is assigned, so the presenter is not active without
        // its view.
        object->SetActive(false);
        auto& view = engine::GameObject::Create("View", &object->Transform(), true)
                         ->AddComponent<RuleRecordingView>();
        auto& presenter = object->AddComponent<BaseCardPresenter>();
        presenter.View = engine::Ref<BaseCardView>(&view);
        object->SetActive(true);
        presenter.InitView(Card(std::string(text).substr(1), std::string(text).substr(0, 1)));
        deck.AddObject(&presenter);
        views.push_back(&view);
    }
    // The number and the empty any are dropped before they reach the views, so each view records
    // one line, from the text.
    deck.ApplyRule(std::any(5));
    deck.ApplyRule(std::any());
    deck.ApplyRule(std::any(std::string("Y")));
    EXPECT_EQ(views[0]->rules, std::vector<std::string>{"Y1 Y"});
    EXPECT_EQ(views[1]->rules, std::vector<std::string>{"B2 Y"});

    // Pressed or dragged cards.
    EXPECT_FALSE(deck.IsAnyCardUnderPointerDown());
    // One card is enough to make the answer true, and so is either flag: the pointer being on it
    // or a drag.
    views[1]->IsPointerOn = true;
    EXPECT_TRUE(deck.IsAnyCardUnderPointerDown());
    views[1]->IsPointerOn = false;
    views[0]->IsDragging = true;
    EXPECT_TRUE(deck.IsAnyCardUnderPointerDown());

    // Moved under another parent, at its origin.
    engine::RectTransform& seat = MakeRect(DefaultCanvas().Transform(), "Seat", {100, 100, 50, 50});
    // MakeDeck placed the deck at (0, -500); the move resets that offset instead of carrying it
    // over to the seat.
    deck.SetParent(&seat);
    EXPECT_EQ(deck.Transform().Parent(), &seat);
    EXPECT_EQ(deck.RectTransform()->AnchoredPosition(), engine::Vector2::Zero());
}

TEST_F(CardDeckTest, ClearingDestroysTheCardsAndTheDecksOtherChildren) {
    CardDeck& deck = DeckOf(true, {"B1", "B2"});
    engine::GameObject::Create("Marker", &deck.Transform());
    const auto all = deck.GetAllCards();
    // The Ref turns false once its object is gone, whereas the raw pointers in the list must not
    // be followed after the Step.
    engine::Ref<BaseCardPresenter> first(all[0]);
    deck.ClearDeck();
    EXPECT_TRUE(deck.IsEmpty());
    // Destruction is deferred: the deck forgets its cards at once, but their objects are just
    // marked and can still be read until the next Step.
    EXPECT_TRUE(all[0]->View->IsDestroyCandidate());
    Step();
    EXPECT_FALSE(first);
    EXPECT_EQ(deck.Transform().ChildCount(), 0);
}

TEST_F(CardDeckTest, HighlightingTwiceLiftsOnceAndLoweringRestoresTheSortingPlace) {
    CardDeck& deck = DeckOf(true, {"B1", "B2", "B3"});
    deck.SpreadDeck(true, true);
    BaseCardPresenter& card = *deck.GetAllOrderedCards()[2];
    const float restY = card.Rect()->AnchoredPosition().y;
    card.HighLightCard();
    card.HighLightCard();
    StepFor(engine::Seconds(0.3));
    // The lift is 40 units and moves the stored rest position as well. If the second call counted
    // too, both would be 80 higher.
    EXPECT_NEAR(card.Rect()->AnchoredPosition().y, restY + 40, 1e-3);
    EXPECT_NEAR(card.OriginalPosition()->y, restY + 40, 1e-3);
    EXPECT_TRUE(card.View->IsHighlighted());
    // Brings the card to the front by hand, so that its return to index 0 can be credited to
    // UnHighLightCard.
    card.Rect()->SetAsLastSibling();
    card.UnHighLightCard();
    EXPECT_EQ(card.Rect()->SiblingIndex(), card.SortingIndex());
    EXPECT_EQ(card.SortingIndex(), 0);
    EXPECT_FALSE(card.IsHighlighted());
    StepFor(engine::Seconds(0.3));
    // The lifted rest position stays until the next layout.
    EXPECT_NEAR(card.Rect()->AnchoredPosition().y, restY + 40, 1e-3);
    // A spread works out the rest positions afresh, which takes the 40 units off again.
    deck.SpreadDeck(true, true);
    EXPECT_NEAR(card.Rect()->AnchoredPosition().y, restY, 1e-3);
}

}  // namespace
