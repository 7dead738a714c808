// A Gondel seat from the shipped seat template, driven as the Gondel player
// drives it: the avatar set-up of either side, the deal through the keyed
// card loads, the playable cards, the reveal, the opponent's hand size,
// taking cards out, the round points and the end of the round, the freeze
// mark, the global timer on the turn timer's origin, the win-call button
// and the seat's buttons.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <any>
#include <optional>
#include <string>
#include <vector>

#include "GondelSeatFixture.h"
#include "cardgame/cards/CardDeckType.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Destroy.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gondel/presentation/animations/GondelPlayerFreezeView.h"
#include "gondel/presentation/table/GondelGlobalTimerView.h"
#include "gondel/presentation/table/LastCardBubbleView.h"

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Looks seat parts up by their path in the template, so that a test checks what is on the screen
// as well as what the view's fields say. The tests that loop build a new seat for each pass and
// destroy it at the end, so no state carries over from one pass's seat to the next.
class GondelSeatTest : public GondelSeatFixture {
protected:
    // Gives null when the path leads nowhere. Callers that read a component straight from the
    // result rely on the part being in the template.
    static engine::GameObject* Part(const GondelPlayerPresenter& seat, const std::string& path) {
        engine::Transform* found = seat.Transform().FindByPath(path);
        return found != nullptr ? &found->GameObject() : nullptr;
    }
    // A missing part counts as not shown, and so does an active part under an inactive parent, as
    // the whole chain above it has to be active.
    static bool Shown(const GondelPlayerPresenter& seat, const std::string& path) {
        engine::GameObject* part = Part(seat, path);
        return part != nullptr && part->ActiveInHierarchy();
    }
    // Shown and not faded out (the frozen-out mark fades in and out).
    static bool Visible(const GondelPlayerPresenter& seat, const std::string& path) {
        const engine::GameObject* part = Part(seat, path);
        const auto* graphic = part != nullptr ? part->GetComponent<engine::Graphic>() : nullptr;
        return Shown(seat, path) && graphic != nullptr && graphic->Color().a > 0;
    }
    static std::string PointsText(const GondelPlayerPresenter& seat) {
        const GondelPlayerView& view = SeatView(seat);
        const engine::Text* text = view.IsClient() ? view._clientPlayerRoundScore.Get()
                                                   : view._opponentPlayerRoundScore.Get();
        return text != nullptr ? text->GetText() : "<none>";
    }
    // Inside this class the plain name finds this method, so the engine's function has to be
    // called with its namespace. The frame stepped afterwards gives the removal time to go through
    // before the next seat is made.
    void Destroy(GondelPlayerPresenter& seat) {
        engine::Destroy(&seat.GameObject());
        Step();
    }
};

// One template carries the parts of both sides, and the set-up picks one by isClient. Every check
// on a side therefore runs twice, with the expectations swapped.
TEST_F(GondelSeatTest, TheTemplateSetsUpTheOwnSideOfEitherSeat) {
    for (const bool isClient : {true, false}) {
        SCOPED_TRACE(isClient ? "client" : "opponent");
        // Drops the lines of the pass before, so that the warning count below covers this seat's
        // set-up alone.
        Logs().Clear();
        GondelPlayerPresenter& seat = MakeSeat(isClient, {0, 0}, "Dana");
        EXPECT_EQ(Logs().Count(engine::LogType::Warning), 0u);
        GondelPlayerView& view = SeatView(seat);
        // The references of both sides have to be set whichever side the seat plays, as they
        // belong to the template and not to the set-up.
        for (const bool set :
             {view._playerCardDeck.Get() != nullptr, view._opponentCardDeck.Get() != nullptr,
              view._clientPlayerRoundScore.Get() != nullptr,
              view._opponentPlayerRoundScore.Get() != nullptr,
              view._playerGlobalTimerIndication.Get() != nullptr,
              view._opponentGlobalTimerIndication.Get() != nullptr,
              view._playerGlobalTimerView.Get() != nullptr,
              view._opponentGlobalTimerView.Get() != nullptr,
              view._playerAvatarButton.Get() != nullptr,
              view._opponentAvatarButton.Get() != nullptr,
              view._lasrLastCardBubbleView.Get() != nullptr, view.clientFreezeView.Get() != nullptr,
              view.opponentFreezeView.Get() != nullptr,
              view._clientAnimationQueueHandler.Get() != nullptr,
              view._momentumClientCardsObject.Get() != nullptr})
            EXPECT_TRUE(set);
        // Stops the test here on a null deck, since the checks below dereference it.
        ASSERT_NE(view.Deck(), nullptr);
        EXPECT_EQ(view.Deck(),
                  isClient ? view._playerCardDeck.Get() : view._opponentCardDeck.Get());
        EXPECT_EQ(view.Deck()->DeckType(),
                  isClient ? CardDeckType::Client : CardDeckType::Opponent);
        EXPECT_EQ(Shown(seat, "Client"), isClient);
        EXPECT_EQ(Shown(seat, "Opponent"), !isClient);
        EXPECT_EQ(PointsText(seat), "0");
        const std::string side = isClient ? "Client/" : "Opponent/";
        EXPECT_EQ(Part(seat, side + "Nickname")->GetComponent<engine::Text>()->GetText(), "Dana");
        // The frozen-out mark, the timer widget, the bubble and the win
        // button wait to be shown.
        EXPECT_FALSE(Visible(seat, side + "FreezeIndicator/Ice"));
        EXPECT_FALSE(Shown(seat, side + "GlobalTimer"));
        EXPECT_FALSE(Shown(seat, "LastCardBubble/Bubble"));
        EXPECT_FALSE(Shown(seat, "Client/WinButton"));
        EXPECT_EQ(seat.GetPlayerHand(), "");
        EXPECT_TRUE(seat.IsDeckEmpty());
        Destroy(seat);
    }
}

// A deal reaches the model at once but the view only after each card's template has loaded. The
// test checks the gap between the two and then that the cards are stored in the order they were
// dealt.
TEST_F(GondelSeatTest, ADealOfFiveArrivesOverTheNextFramesInLoadOrder) {
    const std::vector<std::string> deal = {"R5", "Y7", "B3", "G9", "Y1"};
    for (const bool isClient : {true, false}) {
        SCOPED_TRACE(isClient ? "client" : "opponent");
        GondelPlayerPresenter& seat = MakeSeat(isClient);
        Deal(seat, deal);
        // Requested in one frame, each card's template is still loading.
        EXPECT_EQ(HandOf(seat).GetCardAmountInDeck(), 0);
        EXPECT_TRUE(Waiting("LoadKeyedAssetReference", TaskType::LoadKeyedAsset));
        // The model already holds the whole hand while the deck is still empty. Its text closes
        // each card with a bar, the last one too.
        EXPECT_EQ(seat.GetPlayerHand(), "R5|Y7|B3|G9|Y1|");
        AwaitHand(seat, 5);
        EXPECT_THAT(StoreOrder(seat), ElementsAreArray(deal));
        for (BaseCardPresenter* card : seat.GetAllCards()) {
            auto* gondel = dynamic_cast<GondelCardPresenter*>(card);
            ASSERT_NE(gondel, nullptr);
            // Only the client's cards can be moved by the player; the opponent's are marked
            // static.
            EXPECT_EQ(gondel->CardView()->IsStatic, !isClient);
            EXPECT_EQ(&gondel->Transform().Parent()->GameObject(), &HandOf(seat).GameObject());
        }
        Destroy(seat);
    }
}

// Each case deals R5, Y7 and B3 and enables the cards of one record. Interaction, highlight, tint
// and sound are checked separately, because the cases show that they don't follow the same
// condition.
TEST_F(GondelSeatTest, OnlyThePlayableCardsAreEnabled) {
    struct Case {
        const char* name;
        std::optional<std::string> record;  // none: a null record
        bool pressed;
        bool tint;
        std::vector<std::string> playable;
        bool sound;
    };
    // A null and an empty record tint nothing, while "G2", which names a card the hand lacks,
    // tints all three cards. None of these three makes a sound, since no held card is playable.
    const Case cases[] = {
        {"a null record", std::nullopt, false, true, {}, false},
        {"an empty record", "", false, true, {}, false},
        {"two playable cards", "Y7|B3", false, true, {"Y7", "B3"}, true},
        {"without tint", "Y7", false, false, {"Y7"}, true},
        {"while a card is pressed", "Y7|B3", true, true, {"Y7", "B3"}, true},
        {"a record of cards the hand lacks", "G2", false, true, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GondelPlayerPresenter& seat = MakeSeat(true);
        DealAndAwait(seat, {"R5", "Y7", "B3"});
        seat.RevealPlayerDeck(true, true, true);
        StepFrames(2);
        // Every card starts out enabled, so a card found disabled afterwards was disabled by the
        // call under test.
        for (BaseCardPresenter* card : seat.GetAllCards())
            card->SetCardInteraction(true);
        // The pressed card is R5, which is not in the record. The press still keeps Y7 and B3 from
        // being highlighted, though both stay playable and the sound is played.
        if (c.pressed)
            CardOf(seat, "R5").View.Get()->IsPointerOn = true;
        // Forgets the sounds of the deal and the reveal, so that only those of the enabling are
        // counted.
        audio->Clear();
        // Left without a value for the null record, so that a null pointer can be passed below.
        // Otherwise it owns the hand until the end of the pass, longer than the call that gets its
        // address.
        std::optional<GondelHand> hand;
        if (c.record)
            hand.emplace(*c.record);
        seat.EnableCardsForInteraction(hand ? &*hand : nullptr, c.tint);
        StepFrames(2);
        for (const std::string text : {"R5", "Y7", "B3"}) {
            SCOPED_TRACE(text);
            const bool playable =
                std::find(c.playable.begin(), c.playable.end(), text) != c.playable.end();
            const GondelCardPresenter& card = CardOf(seat, text);
            EXPECT_EQ(card.IsInteractable(), playable);
            EXPECT_EQ(card.IsHighlighted(), playable && !c.pressed);
            // Tint marks the cards that can't be played, and only when it is asked for and the
            // record has text. With "Y7|B3" that is R5 alone; with "Y7" and no tint asked for it
            // is no card.
            EXPECT_EQ(IsTinted(card), c.tint && !playable && c.record && !c.record->empty());
        }
        // The sound belongs to the call and not to the card: two playable cards still give one
        // clip.
        EXPECT_EQ(audio->PlayedClips().size(), c.sound ? 1u : 0u);
        if (c.sound) {
            EXPECT_THAT(audio->PlayedClips(), ElementsAre("PlayableCardHighlight"));
        }
        Destroy(seat);
    }
}

// Enabling all has to undo an earlier choice of playable cards, so the test first sets up such a
// choice on a hidden deck.
TEST_F(GondelSeatTest, EnablingAllShowsTheClientsHandOnlyAndLowersEveryCard) {
    for (const bool isClient : {true, false}) {
        SCOPED_TRACE(isClient ? "client" : "opponent");
        GondelPlayerPresenter& seat = MakeSeat(isClient);
        DealAndAwait(seat, {"R5", "Y7"});
        // Hidden first, so that a visible deck below can only come from the enabling. The
        // opponent's deck has to stay hidden.
        seat.SetDeckVisibility(false);
        const GondelHand playable("Y7");
        // On the client's seat this leaves Y7 highlighted and R5 tinted and disabled, which gives
        // the next call something to clear.
        seat.EnableCardsForInteraction(&playable, true);
        seat.EnableAllCardsForInteraction();
        EXPECT_EQ(HandOf(seat).IsVisibleDeck(), isClient);
        for (BaseCardPresenter* card : seat.GetAllCards()) {
            EXPECT_TRUE(card->IsInteractable());
            EXPECT_FALSE(IsTinted(*card));
            EXPECT_FALSE(card->IsHighlighted());
        }
        seat.DisableCardsForInteraction();
        for (BaseCardPresenter* card : seat.GetAllCards())
            EXPECT_FALSE(card->IsInteractable());
        EXPECT_GT(LinesWith("Disable Playable Deck Called for card deck"), 0u);
        Destroy(seat);
    }
}

// Spreading the fan would move cards under the player's finger, so a reveal holds back while one
// is pressed. Either the immediate or the force flag is enough to override that.
TEST_F(GondelSeatTest, ARevealWaitsForAPressedCardUnlessImmediateOrForced) {
    struct Case {
        const char* name;
        bool pressed, immediate, force;
        bool spreads;
    };
    const Case cases[] = {{"nothing pressed", false, false, false, true},
                          {"a card pressed", true, false, false, false},
                          {"a card pressed, immediate", true, true, false, true},
                          {"a card pressed, forced", true, false, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GondelPlayerPresenter& seat = MakeSeat(true);
        DealAndAwait(seat, {"R5", "Y7", "B3"});
        // True until the deck has been spread for the first time, so it serves below as the sign
        // of whether the reveal went ahead.
        ASSERT_TRUE(HandOf(seat).IsFirstSpread());
        if (c.pressed)
            CardOf(seat, "Y7").View.Get()->IsPointerOn = true;
        // The arguments at both ends are the flags under test; the middle one stays true in every
        // case.
        seat.RevealPlayerDeck(c.immediate, true, c.force);
        EXPECT_EQ(HandOf(seat).IsFirstSpread(), !c.spreads);
        Destroy(seat);
    }
}

// Starts from three blank cards and tells the seat another size. Surplus cards leave during the
// call, while extra ones have to load first, which is why the count is checked both right after
// the call and later.
TEST_F(GondelSeatTest, TheOpponentsHandFollowsTheServersSize) {
    struct Case {
        const char* name;
        int32_t size;
        int32_t held;  // right after the call
        int32_t later;
        bool spreads;  // an empty hand has nothing to spread
        bool warns;
    };
    // From three cards, a size of 5 still shows 3 after the call and reaches 5 once two more have
    // loaded. A size of 1 shows 1 at once. A size of -2 is counted as 0, so all three go and one
    // warning is logged.
    const Case cases[] = {{"the same size", 3, 3, 3, false, false},
                          {"more cards", 5, 3, 5, true, false},
                          {"fewer cards", 1, 1, 1, true, false},
                          {"a negative size: every card taken", -2, 0, 0, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GondelPlayerPresenter& seat = MakeSeat(false);
        DealAndAwait(seat, {"", "", ""});
        // The warning is counted per case, so the lines logged so far are dropped.
        Logs().Clear();
        seat.SyncOpponentHand(c.size);
        EXPECT_EQ(HandOf(seat).GetCardAmountInDeck(), c.held);
        EXPECT_EQ(HandOf(seat).IsFirstSpread(), !c.spreads);
        EXPECT_EQ(LinesWith("is negative: counted as 0"), c.warns ? 1u : 0u);
        AwaitHand(seat, c.later);
        StepFrames(2);
        // The surplus is destroyed, not left on the table.
        EXPECT_EQ(static_cast<int32_t>(HandOf(seat).GameObject().Transform().ChildCount()),
                  c.later);
        for (BaseCardPresenter* card : seat.GetAllCards())
            EXPECT_EQ(card->Card()->ToString(), "");
        Destroy(seat);
    }
}

// The server's size told twice before the first blank cards have loaded.
TEST_F(GondelSeatTest, AHandSizeToldAgainWhileItsCardsLoadAsksForThemOnce) {
    // The seat has to count the cards still on their way. The three calls then ask for 4, 0 and 2
    // cards, 6 in all; counting only the arrived ones would ask for 4, 4 and 6 and end with 14.
    GondelPlayerPresenter& seat = MakeSeat(false);
    seat.SyncOpponentHand(4);
    seat.SyncOpponentHand(4);
    seat.SyncOpponentHand(6);
    AwaitHand(seat, 6);
    // The wait above ends as soon as the count is 6. These frames give any card asked for too
    // often time to arrive and spoil the check below.
    StepFrames(5);
    EXPECT_EQ(HandOf(seat).GetCardAmountInDeck(), 6);
    Destroy(seat);
}

// The hand is held twice, as presenters in the deck and as cards in the model, and each removal
// has to take the same card from both. Two equal cards are dealt to show that one call takes just
// one of them.
TEST_F(GondelSeatTest, TakingACardOutOfTheHandKeepsTheModelInStep) {
    GondelPlayerPresenter& seat = MakeSeat(true);
    DealAndAwait(seat, {"Y5", "Y5", "R2"});

    // Card takes the value first and the colour second, the reverse of its text, so this asks for
    // "Y5".
    const std::optional<Card> taken = seat.GetCardFromPlayer(Card("5", "Y"));
    ASSERT_TRUE(taken.has_value());
    EXPECT_EQ(taken->ToString(), "Y5");
    EXPECT_THAT(StoreOrder(seat), ElementsAre("Y5", "R2"));
    EXPECT_EQ(seat.GetPlayerHand(), "Y5|R2|");

    // A card the hand does not hold: nothing taken from either.
    EXPECT_FALSE(seat.GetCardFromPlayer(Card("9", "G")).has_value());
    EXPECT_EQ(LinesWith("Could not find suitable card to remove from hand, might be an booster "
                        "usage. card: G9"),
              1u);
    EXPECT_THAT(StoreOrder(seat), ElementsAre("Y5", "R2"));
    EXPECT_EQ(seat.GetPlayerHand(), "Y5|R2|");

    // The presenter form hands the card's presenter over.
    const Card red("2", "R");
    BaseCardPresenter* presenter = seat.GetCardObjectFromPlayer(&red);
    ASSERT_NE(presenter, nullptr);
    EXPECT_EQ(presenter->Card()->ToString(), "R2");
    EXPECT_EQ(seat.GetPlayerHand(), "Y5|");
    // One Y5 is left, so the seat now counts as being on its last card.
    EXPECT_TRUE(seat.IsLastCard());
    EXPECT_EQ(seat.GetLastCard()->Card()->ToString(), "Y5");
}

TEST_F(GondelSeatTest, ColourQueriesAndHighlightsPickTheCardsOfOneColour) {
    GondelPlayerPresenter& seat = MakeSeat(true);
    DealAndAwait(seat, {"R5", "Y7", "R2", "B3"});
    seat.RevealPlayerDeck(true, true, true);
    StepFrames(2);
    seat.HighLightDeck("R");
    for (const std::string text : {"R5", "Y7", "R2", "B3"})
        EXPECT_EQ(CardOf(seat, text).IsHighlighted(), text[0] == 'R') << text;
    seat.UnHighLightDeck("");
    for (BaseCardPresenter* card : seat.GetAllCards())
        EXPECT_FALSE(card->IsHighlighted());

    // Enabled first because the colour query below also disables the cards it returns. Without
    // this, the disabled reds would prove nothing.
    for (BaseCardPresenter* card : seat.GetAllCards())
        card->SetCardInteraction(true);
    // More than a lookup: the returned cards lose their interaction, while those of other colours,
    // such as Y7, keep theirs.
    const std::vector<BaseCardPresenter*> reds = seat.GetAllCardsPresentersOfColor("R");
    ASSERT_EQ(reds.size(), 2u);
    for (BaseCardPresenter* red : reds) {
        EXPECT_EQ(red->Card()->Type, "R");
        EXPECT_FALSE(red->IsInteractable());
    }
    EXPECT_TRUE(CardOf(seat, "Y7").IsInteractable());
    // In the fan's sort order.
    std::vector<BaseCardPresenter*> sortedReds;
    for (const auto& ref : HandOf(seat).GetAllOrderedCards())
        if (ref.Get()->Card()->Type == "R")
            sortedReds.push_back(ref.Get());
    // Compares the presenters themselves and their order, so the query has to follow the fan and
    // not the order of the deal.
    EXPECT_EQ(reds, sortedReds);
    EXPECT_EQ(seat.GetFirstOrderedCard(), HandOf(seat).GetAllOrderedCards().front().Get());
    EXPECT_EQ(seat.GetInitialDeckSpreadTime(), HandOf(seat).GetDeckSpreadTime());
    EXPECT_GT(seat.GetInitialDeckSpreadTime(), 0.0f);
}

// A card's load can outlive the deck it was meant for. When it ends, it has to find its target
// gone and make nothing, whether only the deck or the whole seat was destroyed.
TEST_F(GondelSeatTest, ACardWhoseLoadEndsAfterItsDeckOrSeatIsGoneIsNotMade) {
    for (const bool seatGoes : {false, true}) {
        SCOPED_TRACE(seatGoes ? "the seat destroyed" : "the deck destroyed");
        GondelPlayerPresenter& seat = MakeSeat(true);
        // Fetched while the seat exists and searched after it is gone; the canvas outlives both.
        engine::Transform& canvas = DefaultCanvas().Transform();
        // No frame is stepped between the deal and the destruction, so both loads are still open
        // when their target goes.
        Deal(seat, {"R5", "Y7"});
        if (seatGoes)
            engine::Destroy(&seat.GameObject());
        else
            engine::Destroy(&HandOf(seat).GameObject());
        // Long enough for the pending loads to end, which is the moment a stray card would appear.
        StepFor(engine::Seconds(0.5));
        // No card instance anywhere under the canvas.
        EXPECT_EQ(canvas.GameObject().GetComponentInChildren<GondelCardPresenter>(
                      engine::IncludeInactive::Yes),
                  nullptr);
        // With only the deck destroyed the seat is still there and has to be cleared away; in the
        // other pass it is already gone.
        if (!seatGoes)
            Destroy(seat);
    }
}

TEST_F(GondelSeatTest, AnObjectThatIsNoCardAddsNothing) {
    ExpectErrors({"No card added to player"});
    GondelPlayerPresenter& seat = MakeSeat(true);
    // The view takes its object as std::any, so a wrong type shows only at run time. An int is
    // turned down with an error, and the hand stays empty.
    seat.UpdatePlayerView(std::any(7));
    StepFrames(3);
    EXPECT_TRUE(seat.IsDeckEmpty());
    EXPECT_EQ(LinesWith("No card added to player"), 1u);
}

// The second argument decides whether the label follows the model. After 7 with true and 12 with
// false, the model holds 12 while the label still reads 7.
TEST_F(GondelSeatTest, RoundPointsAndTheEndOfTheRound) {
    GondelPlayerPresenter& seat = MakeSeat(false);
    seat.UpdatePlayerDataEndRound(7, true);
    EXPECT_EQ(seat.GondelModel()->RoundPoints, 7);
    EXPECT_EQ(PointsText(seat), "7");
    seat.UpdatePlayerDataEndRound(12, false);
    EXPECT_EQ(seat.GondelModel()->RoundPoints, 12);
    EXPECT_EQ(PointsText(seat), "7");

    DealAndAwait(seat, {"", ""});
    // The reset is a task, so it has to be run to its end before the hand is checked. It empties
    // the deck and the model alike.
    engine::Task<void> reset = seat.ResetEndRound();
    Finish(reset);
    EXPECT_TRUE(seat.IsDeckEmpty());
    EXPECT_EQ(seat.GetPlayerHand(), "");
    // The card objects may still hang under the deck when the task ends, so the children are
    // counted a few frames later.
    StepFrames(2);
    EXPECT_EQ(HandOf(seat).GameObject().Transform().ChildCount(), 0u);
}

TEST_F(GondelSeatTest, TheFrozenOutMarkShowsTheTurnsOnTheOwnSide) {
    for (const bool isClient : {true, false}) {
        SCOPED_TRACE(isClient ? "client" : "opponent");
        GondelPlayerPresenter& seat = MakeSeat(isClient);
        GondelPlayerView& view = SeatView(seat);
        const std::string mark = std::string(isClient ? "Client" : "Opponent") + "/FreezeIndicator";
        seat.FreezePlayer(2);
        Step();
        ASSERT_NE(view.OwnFreezeView(), nullptr);
        EXPECT_TRUE(view.OwnFreezeView()->IsFrozen());
        EXPECT_TRUE(Visible(seat, mark + "/Ice"));
        EXPECT_TRUE(Visible(seat, mark + "/Turns"));
        EXPECT_EQ(Part(seat, mark + "/Turns")->GetComponent<engine::Text>()->GetText(), "2");
        seat.UnfreezePlayer();
        // The mark fades out rather than vanishing, so its visibility is checked only after the
        // fade has had time to finish.
        StepFor(engine::Seconds(0.5));
        EXPECT_FALSE(view.OwnFreezeView()->IsFrozen());
        EXPECT_FALSE(Visible(seat, mark + "/Ice"));
        Destroy(seat);
    }
}

// The arguments are the seconds left and the total. 10 of 20 fills half the ring, and 5 seconds
// later 5 of 20 fills a quarter. After 10.5 seconds the time is up, the widget is hidden and the
// timer service no longer knows the timer.
TEST_F(GondelSeatTest, TheGlobalRingIsTheTimeLeftOverTheTotal) {
    GondelPlayerPresenter& seat = MakeSeat(true);
    GondelPlayerView& view = SeatView(seat);
    seat.PlayerSetGlobalTimer(10, 20);
    EXPECT_FLOAT_EQ(view.OwnGlobalTimerRing()->FillAmount(), 0.5f);
    EXPECT_TRUE(Shown(seat, "Client/GlobalTimer"));
    EXPECT_TRUE(Shown(seat, "Client/GlobalTimer/Clock"));
    // The global timer takes the place of the turn ring, so the two are not on show together.
    EXPECT_FALSE(Shown(seat, "Client/TurnRing"));
    StepFor(engine::Seconds(5));
    EXPECT_NEAR(view.OwnGlobalTimerRing()->FillAmount(), 0.25f, 0.01f);
    StepFor(engine::Seconds(5.5));
    EXPECT_FALSE(Shown(seat, "Client/GlobalTimer"));
    EXPECT_EQ(timers->FindTimer(seat.GlobalTimerId()), nullptr);
}

// The ring shows the time left over the total, so a total of zero or less has no meaning. Such a
// call starts no timer, shows nothing and logs the refused total.
TEST_F(GondelSeatTest, AGlobalTimerOfNoTotalIsNotStarted) {
    for (const int32_t total : {0, -5}) {
        SCOPED_TRACE(total);
        GondelPlayerPresenter& seat = MakeSeat(true);
        const std::size_t before = timers->TimerCount();
        seat.PlayerSetGlobalTimer(10, total);
        EXPECT_EQ(timers->TimerCount(), before);
        EXPECT_FALSE(Shown(seat, "Client/GlobalTimer"));
        // The total is part of the line, so each pass counts only its own.
        EXPECT_EQ(
            LinesWith("Global timer of " + std::to_string(total) + " seconds total not started"),
            1u);
        Destroy(seat);
    }
}

// Both seats run their timers in the same service under their own ids. Ending one seat's turn has
// to stop its timer by id and leave the other running.
TEST_F(GondelSeatTest, TheEndOfOneSeatsTurnEndsOnlyItsGlobalTimer) {
    GondelPlayerPresenter& mine = MakeSeat(true, {0, -600}, "Me", 1);
    GondelPlayerPresenter& theirs = MakeSeat(false, {0, 600}, "Opp", 0);
    mine.PlayerSetGlobalTimer(20, 20);
    theirs.PlayerSetGlobalTimer(20, 20);
    StepFor(engine::Seconds(2));
    mine.PlayerTurnEnded();
    StepFrames(3);
    EXPECT_EQ(timers->FindTimer(mine.GlobalTimerId()), nullptr);
    ASSERT_NE(timers->FindTimer(theirs.GlobalTimerId()), nullptr);
    const float mineAfterTurn = SeatView(mine).OwnGlobalTimerRing()->FillAmount();
    const float theirsAfterTurn = SeatView(theirs).OwnGlobalTimerRing()->FillAmount();
    StepFor(engine::Seconds(2));
    // The stopped ring keeps its fill exactly. The other loses about 2 of 20 seconds, or 0.1, so
    // asking for a drop of more than 0.05 leaves room for frame steps.
    EXPECT_FLOAT_EQ(SeatView(mine).OwnGlobalTimerRing()->FillAmount(), mineAfterTurn);
    EXPECT_LT(SeatView(theirs).OwnGlobalTimerRing()->FillAmount(), theirsAfterTurn - 0.05f);
}

// The timer still starts on a frozen seat and its widget is active; only the clock inside is
// hidden. Closing the timers then puts away the widget as well.
TEST_F(GondelSeatTest, AFrozenSeatHidesItsTimer) {
    GondelPlayerPresenter& seat = MakeSeat(false);
    seat.FreezePlayer(1);
    Step();
    seat.PlayerSetGlobalTimer(15, 30);
    EXPECT_TRUE(Shown(seat, "Opponent/GlobalTimer"));
    EXPECT_FALSE(Shown(seat, "Opponent/GlobalTimer/Clock"));
    seat.CloseTimers();
    EXPECT_FALSE(Shown(seat, "Opponent/GlobalTimer"));
    EXPECT_FALSE(Shown(seat, "Opponent/TurnRing"));
}

TEST_F(GondelSeatTest, TheWinCallButtonEntersThenIdlesUnlessHiddenFirst) {
    for (const bool hideAtOnce : {false, true}) {
        SCOPED_TRACE(hideAtOnce ? "shown then hidden" : "shown");
        GondelPlayerPresenter& seat = MakeSeat(true);
        GondelPlayerView& view = SeatView(seat);
        engine::ClipPlayer& clips = *view._clientPlayerAnimation.Get();
        audio->Clear();
        seat.ShowHidePlayerWinButton(true);
        EXPECT_TRUE(clips.IsPlaying("WinButtonShow"));
        EXPECT_TRUE(view.IsShowingWinButton());
        // Hiding during the entrance has to replace the running clip. If the entrance went on, it
        // would lead into the idle clip and the button would stay.
        if (hideAtOnce) {
            seat.ShowHidePlayerWinButton(false);
            EXPECT_TRUE(clips.IsPlaying("WinButtonHide"));
            EXPECT_FALSE(clips.IsPlaying("WinButtonShow"));
        }
        StepFor(engine::Seconds(0.5));
        // The sound comes with the showing, once; hiding adds none, so both passes expect the same
        // list.
        EXPECT_THAT(audio->PlayedClips(), ElementsAre("WinGameButtonAppear"));
        EXPECT_EQ(clips.IsPlaying("WinButtonIdle"), !hideAtOnce);
        EXPECT_EQ(Shown(seat, "Client/WinButton"), !hideAtOnce);
        EXPECT_EQ(view.IsShowingWinButton(), !hideAtOnce);
        Destroy(seat);
    }
}

TEST_F(GondelSeatTest, TheSeatsButtonsRaiseTheirEvents) {
    GondelPlayerPresenter& seat = MakeSeat(true);
    int wins = 0;
    int avatars = 0;
    // The win event is static and shared by all seats, while the avatar event belongs to this one.
    // Both handlers capture local counters, so the subscriptions are scoped to end with the test.
    engine::ScopedSubscription win =
        GondelPlayerPresenter::OnWinButtonPressed().AddScoped([&] { ++wins; });
    engine::ScopedSubscription avatar =
        seat.OnAvatarButtonClickedEvent.AddScoped([&] { ++avatars; });
    seat.ShowHidePlayerWinButton(true);
    Step();
    Part(seat, "Client/WinButton")->GetComponent<engine::Button>()->OnClick().Invoke();
    engine::Button& avatarButton = *SeatView(seat)._playerAvatarButton.Get();
    avatarButton.OnClick().Invoke();
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(avatars, 1);
    seat.TogglePlayerStatsButton(false);
    EXPECT_FALSE(avatarButton.Interactable());
    // The switch acts on the avatar buttons of both sides, not just on the one this seat shows.
    EXPECT_FALSE(SeatView(seat)._opponentAvatarButton->Interactable());
    seat.TogglePlayerStatsButton(true);
    EXPECT_TRUE(avatarButton.Interactable());
}

TEST_F(GondelSeatTest, MomentumCardsAndTheLastCardBubble) {
    GondelPlayerPresenter& seat = MakeSeat(true);
    seat.HandleMomentumCards(true, false);
    EXPECT_TRUE(Shown(seat, "Client/MomentumCards"));
    seat.ShowMomentumCardsAnimation();
    EXPECT_TRUE(SeatView(seat)._clientPlayerAnimation->IsPlaying("MomentumCardsShow"));
    // With the second flag set the cards are removed for good: the lookup afterwards finds no part
    // at all, rather than a hidden one.
    seat.HandleMomentumCards(false, true);
    Step();
    EXPECT_EQ(Part(seat, "Client/MomentumCards"), nullptr);

    seat.ReportLastCard();
    Step();
    EXPECT_TRUE(Shown(seat, "LastCardBubble/Bubble"));
    // Nothing hides the bubble here; it has to go away by itself within this time.
    StepFor(engine::Seconds(2.5));
    EXPECT_FALSE(Shown(seat, "LastCardBubble/Bubble"));

    seat.ShowHidePlayerWin(true);
    EXPECT_TRUE(SeatView(seat)._clientPlayerAnimation->IsPlaying("SeatWin"));
    // False is not a silent reset: it plays the losing clip in place of the winning one.
    seat.ShowHidePlayerWin(false);
    EXPECT_TRUE(SeatView(seat)._clientPlayerAnimation->IsPlaying("SeatLose"));
}

TEST_F(GondelSeatTest, TheHandMovesUnderItsAnchorAndGivesSortedPlaces) {
    GondelPlayerPresenter& seat = MakeSeat(true);
    engine::GameObject* anchor =
        engine::GameObject::Create("ClientDeckAnchor", &DefaultCanvas().Transform(), true);
    anchor->RectTransformOrNull()->SetAnchoredPosition({0, -560});
    // The hand becomes a child of the anchor at offset zero, so the anchor's place alone decides
    // where the hand lies.
    seat.SetupDeckPosition(anchor->RectTransformOrNull());
    EXPECT_EQ(seat.GetDeckRect()->Parent(), &anchor->Transform());
    EXPECT_EQ(seat.GetDeckRect()->AnchoredPosition(), engine::Vector2(0, 0));

    DealAndAwait(seat, {"Y5", "R2"});
    GondelCardPresenter& card = MakeGondelCard("B3");
    // Asking for a place changes the card too: it moves under the hand's deck and keeps the
    // returned position as its original one, although it was never dealt to the seat.
    const auto [position, rotation] = seat.GetObjectSortedPosition(&card);
    EXPECT_EQ(card.Transform().Parent(), &HandOf(seat).Transform());
    EXPECT_EQ(card.OriginalPosition(), engine::Vector2(position.x, position.y));
    // A null card is allowed and gives a pair of default vectors.
    EXPECT_EQ(seat.GetObjectSortedPosition(nullptr),
              (std::pair<engine::Vector3, engine::Vector3>{}));
}

}  // namespace
