// The Gondel table's placement of landing cards: their spots, the bounded
// discard pile, the placement events, the draw pile's counter, the top
// card, the reconnect and the table's end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cardgame/players/Player.h"
#include "engine/core/Destroy.h"
#include "gondel/TablePlacementFixture.h"
#include "gondel/rules/cards/GondelDrawCardHighlightData.h"
#include "gondel/rules/match/DataProviderLoggerExtension.h"
#include "gondel/rules/messages/GondelReconnectCommandDTO.h"

namespace {

// Most tests follow one course: make cards, let them land for a seat, step some frames, then read
// the result from the table, the pile or a card's parent. The helpers here supply what that needs
// beyond the fixture: a reconnect record and the name of the spot a card hangs on.
class TablePlacementTest : public TablePlacementFixture {
protected:
    static std::shared_ptr<GondelReconnectCommandDTO> Reconnect(const std::string& discardPile) {
        // The Gondel record is built from a plain framework record, so the discard pile set below
        // is the one Gondel field a test chooses.
        auto record = std::make_shared<GondelReconnectCommandDTO>(
            ReconnectCommandDTO(0, 777, UsersData(), 20, 1, 3, 1, 0, 1, 15));
        record->DiscardPile = GondelHand(discardPile);
        return record;
    }
    // A card without a parent gives an empty name, so a comparison with a spot's name fails with a
    // readable message and no null is dereferenced.
    static std::string ParentName(const BaseCardPresenter& card) {
        const engine::Transform* parent = card.Transform().Parent();
        return parent != nullptr ? parent->GameObject().Name() : "";
    }
};

TEST_F(TablePlacementTest, EachCardLandsOnItsSpot) {
    struct Case {
        std::string seat;  // "client", "opponent" or "none"
        std::string card;
        std::string throwId;
        bool skipThrow;
        std::string spot;
    };
    // The spot depends on the card's value and the seat, not the colour: RK and GK both reach
    // SpotOK. The client's RD2 goes to SpotD2, the opponent's to SpotOD2, and a card without a
    // seat is treated like the opponent's. Number cards such as R5 and Y7 go to the discard pile,
    // and so does a special card whose throw is skipped.
    const std::vector<Case> cases{
        {"client", "R5", "", false, "DiscardPile"},
        {"client", "RD2", "", false, "SpotD2"},
        {"opponent", "RD2", "", false, "SpotOD2"},
        {"client", "RD2", "", true, "DiscardPile"},
        {"opponent", "BD2", "", true, "DiscardPile"},
        {"client", "RK", "RegularThrow", false, "SpotK"},
        // A regular throw looks its spot up by the card's value on either side.
        {"opponent", "RK", "RegularThrow", false, "SpotK"},
        {"opponent", "RK", "", false, "SpotOK"},
        {"none", "GK", "", false, "SpotOK"},
        {"opponent", "Y7", "", false, "DiscardPile"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seat + " " + c.card + " " + c.throwId);
        // Any other text than the two seat names gives a null seat, which is how the "none" case
        // reaches the table.
        IPlayer* seat = c.seat == "client" ? &client : c.seat == "opponent" ? &opponent : nullptr;
        GondelCardPresenter& card = MakeGondelCard(c.card);
        Land(Request(card, c.throwId, -1, c.skipThrow), seat);
        EXPECT_EQ(ParentName(card), c.spot);
        EXPECT_TRUE(card.CardView()->IsStatic);
    }
}

TEST_F(TablePlacementTest, ThePileKeepsItsNewestCardsAndACardPlacedAgainGoesOnTop) {
    table->_maximumCardsInPile = 3;
    // Refs rather than plain pointers, because landing R4 destroys R1 and the test must still be
    // able to ask whether that card is alive.
    std::vector<engine::Ref<GondelCardPresenter>> cards;
    for (const std::string text : {"R1", "R2", "R3", "R4"}) {
        cards.emplace_back(&MakeGondelCard(text));
        // The cast matters: a std::any is read back only by the exact type it holds, so it must
        // hold a BaseCardPresenter pointer and not one to the derived class. Here the card lands
        // bare, without the Request wrapper used elsewhere.
        Land(std::any(static_cast<BaseCardPresenter*>(cards.back().Get())), &client);
    }
    Step();
    EXPECT_EQ(PileTexts(), (std::vector<std::string>{"R2", "R3", "R4"}));
    EXPECT_FALSE(cards[0]) << "the oldest card is destroyed";

    // R2 is already the lowest card of a full pile. Landing it again moves it instead of adding a
    // fourth entry, so R3 and R4 stay and nothing is trimmed.
    Land(std::any(static_cast<BaseCardPresenter*>(cards[1].Get())), &opponent);
    EXPECT_EQ(PileTexts(), (std::vector<std::string>{"R3", "R4", "R2"}));
    EXPECT_EQ(table->GetFirstDiscardCard(), "R2");
}

TEST_F(TablePlacementTest, ThePlacementEventsComeWhileTheCardIsFlying) {
    std::vector<std::string> heard;
    // The subscription lives as long as this variable. It is declared after the list its handler
    // writes to, so it ends before that list does.
    auto placed = TableObjectPlacementController::OnTableObjectPlacement().AddScoped(
        [&](BaseCardPresenter* card, bool isClient) {
            heard.push_back(card->Card()->ToString() + (isClient ? " client" : " opponent"));
        });
    struct Case {
        IPlayer* seat;
        // When false, the static event stays silent, but the callback passed with the call still
        // runs, as the third case shows.
        bool newCardPlaceOnTable;
        std::vector<std::string> events;
    };
    const std::vector<Case> cases{
        {&client, true, {"R5 client", "placed"}},
        {&opponent, true, {"R5 opponent", "placed"}},
        {&client, false, {"placed"}},
    };
    for (const Case& c : cases) {
        heard.clear();
        GondelCardPresenter& card = MakeGondelCard("R5");
        engine::Task<void> landing = table->PlaceObjectOnTable(
            Request(card), c.seat, c.newCardPlaceOnTable, [&] { heard.push_back("placed"); });
        // No frame has been stepped since the call, so both entries must have been made before it
        // returned, the event ahead of the callback.
        EXPECT_EQ(heard, c.events);
        EXPECT_FALSE(landing.Completed()) << "the card is still in the air";
        // The flight is finished before the next case clears the shared list and sends another
        // card.
        ASSERT_TRUE(StepUntil([&] { return landing.Completed(); }, engine::Seconds(5)));
    }
}

TEST_F(TablePlacementTest, TheDrawPileShowsThePlacedCardsAccumulatedDraw) {
    struct Case {
        std::string name;
        IPlayer* seat;
        std::string hand;
        int accumulatedDraw;
        // The amount the pile shows afterwards; every case starts from 2, so a 2 here means the
        // amount was left as it was.
        int floatingAfter;
        std::string counterAfter;
    };
    const std::vector<Case> cases{
        {"a penalty that grows", &client, "R5|", 4, 4, "+4"},
        {"the opponent's card changes nothing", &opponent, "Y1|", -1, 2, "+2"},
        {"no seat", nullptr, "", 3, 3, "+3"},
        // The player's last card ends the round: the counter goes at once.
        {"the last card of a penalty", &client, "", 4, 2, ""},
        {"an empty hand below two", &client, "", 1, 1, "+1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The floating deck is cleared and built again to 2 by the client's B3, so no case
        // inherits the amount of the one before.
        pile->DestroyFloatingDeck();
        ASSERT_NO_FATAL_FAILURE(Land(Request(MakeGondelCard("B3"), "", 2), &client));
        WaitForPile();
        ASSERT_EQ(Floating(), 2);
        // The hand is set after the B3 has landed and before the tested card does, as the table
        // looks at it to tell a last card: with an empty hand a draw of 4 removes the counter,
        // while a draw of 1 still shows "+1". The cast relies on both fixture seats being
        // HandPlayers.
        if (c.seat != nullptr)
            static_cast<HandPlayer*>(c.seat)->hand = c.hand;
        Land(Request(MakeGondelCard("BD2"), "", c.accumulatedDraw), c.seat);
        WaitForPile();
        EXPECT_EQ(Floating(), c.floatingAfter);
        EXPECT_EQ(Counter(), c.counterAfter);
        // Without this, the empty hand of one case would make the next case's opening B3, with its
        // draw of 2, count as the last card of a penalty.
        client.hand = "R5|";
        opponent.hand = "|";
    }
}

TEST_F(TablePlacementTest, TheTopCardIsTheNewestLivingOne) {
    // An empty table answers with an empty text, both directly and through the log's reader.
    EXPECT_EQ(table->GetFirstDiscardCard(), "");
    EXPECT_EQ(DataProviderLoggerExtension::FirstDiscardCard(provider.get()), "");
    GondelCardPresenter& under = MakeGondelCard("G4");
    GondelCardPresenter& top = MakeGondelCard("Y9");
    Land(std::any(static_cast<BaseCardPresenter*>(&under)), &client);
    Land(std::any(static_cast<BaseCardPresenter*>(&top)), &opponent);
    EXPECT_EQ(table->GetFirstDiscardCard(), "Y9");
    // The match log's turn section reads the same top card.
    EXPECT_EQ(DataProviderLoggerExtension::FirstDiscardCard(provider.get()), "Y9");

    // A card destroyed elsewhere is left out.
    engine::Destroy(&top.GameObject());
    // From here on the reference to the top card must not be used, since its object is gone; the
    // table has to fall back to G4 by itself.
    Step();
    EXPECT_EQ(table->GetFirstDiscardCard(), "G4");
    table->DestroyTableObjects();
    Step();
    EXPECT_EQ(table->GetFirstDiscardCard(), "");
}

TEST_F(TablePlacementTest, AReconnectRebuildsThePileInOrderWithTheLastOnTop) {
    // The limit is set below the three cards of the record, so that trimming would show if a
    // reconnect applied it.
    table->_maximumCardsInPile = 2;
    Land(std::any(static_cast<BaseCardPresenter*>(&MakeGondelCard("Y1"))), &client);
    table->Reconnect(Reconnect("R1|B2|G3"), {});
    // Y1 landed before the reconnect and is absent from the expected texts: the record replaces
    // the pile and does not add to it.
    ASSERT_TRUE(StepUntil([&] { return PileTexts().size() == 3; }, engine::Seconds(5)));
    // A few more frames, so that a trim coming late would be seen too.
    StepFrames(3);
    EXPECT_EQ(PileTexts(), (std::vector<std::string>{"R1", "B2", "G3"})) << "not trimmed";
    EXPECT_EQ(table->GetFirstDiscardCard(), "G3");
    for (const auto& card : table->Cards()) {
        EXPECT_EQ(ParentName(*card), "DiscardPile");
        EXPECT_TRUE(card->CardView()->IsStatic);
        EXPECT_FLOAT_EQ(card->Rect()->LocalScale().x, table->_cardSizeOnTableMultiplier);
    }
    const engine::Transform& spot = *table->_cardsPosition;
    // The newest card must also be the last child of its spot, so the order in the scene agrees
    // with the order of the table's list.
    EXPECT_EQ(spot.GetChild(spot.ChildCount() - 1), &table->Cards().back()->Transform());
    EXPECT_GE(pile->_cardDeck->GetCardAmountInDeck(), pile->_minimumNumberOfCards);
}

TEST_F(TablePlacementTest, AReconnectRecordOfAnotherKindChangesNothing) {
    ExpectErrors({"Cannot init gondel table because dto is not GondelReconnectCommandDTO"});
    Land(std::any(static_cast<BaseCardPresenter*>(&MakeGondelCard("Y1"))), &client);
    // The same values as in the Reconnect helper, but in the framework's own type, so only the
    // kind of record can make the difference.
    table->Reconnect(
        std::make_shared<ReconnectCommandDTO>(0, 777, UsersData(), 20, 1, 3, 1, 0, 1, 15), {});
    StepFrames(3);
    EXPECT_EQ(PileTexts(), (std::vector<std::string>{"Y1"}));
    EXPECT_TRUE(
        Logs().Contains("Cannot init gondel table because dto is not GondelReconnectCommandDTO"));
}

TEST_F(TablePlacementTest, TheViewDirectorHandsOutTheTablesDrawPile) {
    EXPECT_EQ(viewDirector->GetConsumableDeck(), pile);
    EXPECT_EQ(viewDirector->GetConsumableObjectDeckRect(), pile->DeckPosition());
    // Handing out a card must not leave the deck short, which the minimum checked below covers.
    BaseCardPresenter* drawn = viewDirector->GetConsumableObject();
    ASSERT_NE(drawn, nullptr);
    EXPECT_GE(pile->_cardDeck->GetCardAmountInDeck(), pile->_minimumNumberOfCards);

    // A highlight through the table is never forced: the arrow hides.
    pile->_arrowIndicator->SetActive(true);
    GondelDrawCardHighlightData data;
    data.ShouldHighlight = true;
    data.AccumulatedDraw = 2;
    // The arrow was switched on beforehand, so finding it off proves that this call hid it.
    table->HighlightConsumeObject(data);
    EXPECT_TRUE(pile->_highlightObject->ActiveSelf());
    EXPECT_FALSE(pile->_arrowIndicator->ActiveSelf());
}

TEST_F(TablePlacementTest, TheTableEndDestroysThePileAndEmptiesTheDrawPile) {
    GondelCardPresenter& gone = MakeGondelCard("R1");
    engine::Ref<GondelCardPresenter> kept(&MakeGondelCard("R2"));
    Land(std::any(static_cast<BaseCardPresenter*>(&gone)), &client);
    Land(std::any(static_cast<BaseCardPresenter*>(kept.Get())), &client);
    // This card dies outside the table's control, so the cleanup below runs over a pile in which
    // one of the two cards no longer exists.
    engine::Destroy(&gone.GameObject());
    Step();
    table->DestroyTableObjects();
    Step();
    EXPECT_FALSE(kept);
    EXPECT_TRUE(table->Cards().empty());
    // Zero and not the usual minimum: at the table's end the deck is emptied without being filled
    // up again.
    EXPECT_EQ(pile->_cardDeck->GetCardAmountInDeck(), 0);
    EXPECT_FALSE(pile->_cardDepthImage->ActiveSelf());
}

}  // namespace
