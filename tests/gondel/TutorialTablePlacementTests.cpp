// The tutorial match's table placement on the shipped tutorial table: the
// spots, the pile that leaves a card handed in twice alone, the trimming
// when asked for, the regular throw left flying, and no placement event.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cardgame/table/TableObjectPlacementController.h"
#include "engine/core/Templates.h"
#include "gondel/flow/cards/OverlayFixture.h"
#include "gondel/presentation/table/FTUETableObjectPlacementController.h"
#include "gondel/presentation/table/GondelCardPresenter.h"
#include "gondel/presentation/table/GondelCardView.h"

namespace {

// Each test hands cards to the tutorial table as a std::any, either as full placement data or as a
// bare presenter pointer. It then checks the parent the card ended up under and the table's own
// list of cards, which together show where a card went and whether any was dropped.
class TutorialTablePlacementTest : public OverlayFixture {
protected:
    void SetUp() override {
        OverlayFixture::SetUp();
        table = &Load<FTUETableObjectPlacementController>("FTUEGondelTable");
        Step();
    }
    // The defaults describe a card with no throw id, no trimming and no skipped throw, so a test
    // names only what it changes. The skip flag is set afterwards because it is not among the
    // constructor arguments used.
    static CardTablePlacementData Request(BaseCardPresenter& card, const std::string& throwId = "",
                                          bool trim = false, bool skipThrow = false) {
        CardTablePlacementData data(throwId, &card, -1, true, {}, trim);
        data.ShouldSkipThrow = skipThrow;
        return data;
    }
    // Places the card, steps until the placement has completed and then
    // until a regular throw has landed too.
    void Land(const std::any& obj, bool player) {
        engine::Task<void> placed = table->PlaceObjectOnTable(obj, player);
        // A failed ASSERT in a helper returns from the helper only; the calling test goes on.
        ASSERT_TRUE(StepUntil([&] { return placed.Completed(); }, engine::Seconds(5)));
        ASSERT_FALSE(placed.IsFaulted());
        // The placement can complete while the card is still in the air, so this extra second lets
        // the flight end.
        StepFor(engine::Seconds(1));
    }
    std::vector<std::string> PileTexts() const {
        std::vector<std::string> texts;
        // Empty references are skipped before the card is read, and the texts keep the order of
        // the table's list.
        for (const auto& card : table->Cards())
            if (card)
                texts.push_back(card->Card()->ToString());
        return texts;
    }
    static std::string ParentName(const BaseCardPresenter& card) {
        const engine::Transform* parent = card.Transform().Parent();
        return parent != nullptr ? parent->GameObject().Name() : "";
    }

    FTUETableObjectPlacementController* table = nullptr;
};

TEST_F(TutorialTablePlacementTest, EachCardLandsOnItsSpot) {
    struct Case {
        bool player;
        std::string card;
        std::string throwId;
        bool skipThrow;
        std::string spot;
    };
    // The side picks the spot when there is no throw id: RD2 goes to SpotOD2 for the opponent and
    // to SpotD2 for the client. Cards without a spot of their own, such as Y7, fall back to
    // DiscardPile.
    const std::vector<Case> cases{
        {false, "RD2", "", false, "SpotOD2"},
        {true, "RD2", "", false, "SpotD2"},
        // A regular throw looks its spot up by the card's value on either side.
        {true, "RK", "RegularThrow", false, "SpotK"},
        {false, "RK", "RegularThrow", false, "SpotK"},
        {false, "GK", "", false, "SpotOK"},
        // The tutorial never skips a throw: the flag is not read.
        {true, "BD2", "", true, "SpotD2"},
        {false, "Y7", "", false, "DiscardPile"},
        {true, "R5", "RegularThrow", false, "DiscardPile"},
    };
    // All cases share one table, so each card lands with the earlier ones still lying there.
    for (const Case& c : cases) {
        SCOPED_TRACE((c.player ? "client " : "opponent ") + c.card + " " + c.throwId);
        GondelCardPresenter& card = MakeGondelCard(c.card);
        Land(Request(card, c.throwId, false, c.skipThrow), c.player);
        EXPECT_EQ(ParentName(card), c.spot);
        EXPECT_TRUE(card.CardView()->IsStatic);
    }
}

TEST_F(TutorialTablePlacementTest, TheRegularThrowIsStartedAndNotAwaited) {
    GondelCardPresenter& card = MakeGondelCard("R5", {300, -400});
    engine::Task<void> placed = table->PlaceObjectOnTable(Request(card), true);
    Step();
    EXPECT_TRUE(placed.Completed()) << "the placement does not wait for the flight";
    EXPECT_EQ(ParentName(card), "DiscardPile");
    // The card already belongs to the pile, so its anchored position is the distance left to fly:
    // above 1 after one step, below 0.01 a second later.
    EXPECT_GT(card.Rect()->AnchoredPosition3D().Magnitude(), 1.0f) << "still flying";
    StepFor(engine::Seconds(1));
    EXPECT_LT(card.Rect()->AnchoredPosition3D().Magnitude(), 0.01f) << "landed";
}

TEST_F(TutorialTablePlacementTest, ACardHandedInTwiceIsNotMovedAndThePileNotTrimmed) {
    // Three cards against a maximum of two would call for trimming, but these requests do not ask
    // for it, so all three stay.
    table->_maximumCardsInPile = 2;
    std::vector<engine::Ref<GondelCardPresenter>> cards;
    for (const std::string text : {"R1", "R2", "R3"}) {
        cards.emplace_back(&MakeGondelCard(text));
        Land(Request(*cards.back()), text == "R2");
    }
    ASSERT_EQ(PileTexts(), (std::vector<std::string>{"R1", "R2", "R3"}));

    // Handed in again, with trimming asked for this time.
    Land(Request(*cards[0], "", true), true);
    // R1 is neither added a second time nor moved to the end, and even with trimming asked for the
    // pile stays at three.
    EXPECT_EQ(PileTexts(), (std::vector<std::string>{"R1", "R2", "R3"}));
    EXPECT_TRUE(cards[0] && cards[1] && cards[2]);
}

TEST_F(TutorialTablePlacementTest, WithTrimmingAndAMaximumOfTwoAThirdCardDestroysTheOldest) {
    table->_maximumCardsInPile = 2;
    std::vector<engine::Ref<GondelCardPresenter>> cards;
    for (const std::string text : {"R1", "R2", "R3"}) {
        cards.emplace_back(&MakeGondelCard(text));
        // A bare pointer carries no trim flag, and this path trims all the same. The cast matters
        // because std::any is matched by exact type, not by base class.
        Land(std::any(static_cast<BaseCardPresenter*>(cards.back().Get())), false);
    }
    Step();
    // R1 and R2 fill the pile; R3 makes three, so R1 goes from the front.
    EXPECT_EQ(PileTexts(), (std::vector<std::string>{"R2", "R3"}));
    // The reference turns false once its card is destroyed, so this checks more than removal from
    // the list.
    EXPECT_FALSE(cards[0]) << "the oldest card is destroyed";
}

TEST_F(TutorialTablePlacementTest, NoPlacementEventIsRaised) {
    int heard = 0;
    // The event is reached through the class, not through this table. The subscription is declared
    // after the counter and is therefore destroyed before the variable its handler writes to.
    engine::ScopedSubscription listening =
        TableObjectPlacementController::OnTableObjectPlacement().AddScoped(
            [&](BaseCardPresenter*, bool) { ++heard; });
    Land(Request(MakeGondelCard("RD2")), false);
    Land(Request(MakeGondelCard("G4")), true);
    EXPECT_EQ(heard, 0);
    // RD2 lies on a spot of its own and is still listed, so the list covers more than the discard
    // pile.
    EXPECT_EQ(PileTexts(), (std::vector<std::string>{"RD2", "G4"}));
}

}  // namespace
