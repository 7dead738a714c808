// The play of a Gondel turn in a match: the client's released cards, what
// goes to the peer as "S1", the server's answers for both seats, the extra
// play, the tap to win, the lucky draw and the reconnect.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "PlayCardMatchFixture.h"
#include "cardgame/boosters/PlayerSuperCubeBoosterGameStep.h"
#include "cardgame/messages/PlayCardCommand.h"
#include "gondel/flow/match/GondelPhase.h"
#include "gondel/presentation/table/GondelPlayerPresenter.h"
#include "gondel/rules/messages/GondelPlayCardCommandDTO.h"
#include "gondel/rules/specialcards/LuckyDraw.h"

namespace {

using PlayCardTest = PlayCardMatchFixture;

// ---- Released cards -------------------------------------------------------

TEST_F(PlayCardTest, TheGestureOfAReleasedCardFollowsItsHeightOnTheScreen) {
    // DragTo holds until the card caught up; Fling lifts while it still
    // trails the finger (a swipe at the end of a drag).
    enum class Gesture { DragTo, Fling, Flick, None };
    // One row is one release: fraction is the height as a share of the screen, played is what
    // CanPlayCard must answer and type is what GetLastGesture must report afterwards. A Flick
    // ignores fraction, as Swipe takes no height.
    struct Case {
        const char* name;
        Gesture gesture;
        float fraction;
        bool noTouch;
        bool played;
        CardGestureType type;
    };
    // The play zone's edge is exclusive: 0.35 is refused with no gesture, 0.36 is played as
    // TapOrSwipe. Higher up, at 0.45, the release counts as Drag even when the card is flung, so
    // height wins over speed there. A flick needs no height, and a forced play reports its own
    // type.
    const std::vector<Case> cases{
        {"exactly at the play zone", Gesture::DragTo, 0.35f, false, false, CardGestureType::None},
        {"just above the play zone", Gesture::DragTo, 0.36f, false, true,
         CardGestureType::TapOrSwipe},
        {"above the drag zone", Gesture::DragTo, 0.45f, false, true, CardGestureType::Drag},
        {"above the drag zone, swiped", Gesture::Fling, 0.45f, false, true, CardGestureType::Drag},
        {"swiped low on the screen", Gesture::Flick, 0, false, true, CardGestureType::TapOrSwipe},
        {"played without a touch", Gesture::None, 0, true, true, CardGestureType::ForcePlay},
    };
    DealTo(Client(), {"R5"});
    BaseCardPresenter* card = CardOf(Client(), "R5");
    ASSERT_NE(card, nullptr);
    // The step's own reading of each release, as the play hears it.
    std::vector<std::pair<bool, CardGestureType>> heard;
    // The handler lives as long as this scoped subscription, so the variable must stay in scope
    // for the whole table. CanPlayCard runs in its own statement because C++ leaves the order of
    // call arguments open: inside emplace_back the gesture could be read before the card was
    // judged. Reading the gesture also clears it, which the second read checks.
    auto released = BaseCardPresenter::OnCardPlayed().AddScoped([&](BaseCardPresenter* played) {
        const bool playable = step->CanPlayCard(played);
        heard.emplace_back(playable, step->GetLastGesture());
        EXPECT_EQ(step->GetLastGesture(), CardGestureType::None) << "read once";
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        heard.clear();
        card->SetCardInteraction(true);
        // Written in each round, not just for the forced play, so that the flag of one row cannot
        // leak into the next.
        card->IsNoneInteractionCardPlay = c.noTouch;
        if (c.gesture == Gesture::DragTo)
            ReleaseAt(*card, c.fraction);
        else if (c.gesture == Gesture::Flick)
            Swipe(*card);
        else if (c.gesture == Gesture::Fling)
            ReleaseAt(*card, c.fraction, engine::Milliseconds(200));
        else {
            // A play made for the player, as a booster makes it.
            card->ForceSwipe();
            card->OnCardMoved();
        }
        // An ASSERT, because heard[0] is read next and does not exist if the release raised no
        // event. It also catches a release that is announced twice.
        ASSERT_EQ(heard.size(), 1u) << "one release";
        EXPECT_EQ(heard[0].first, c.played);
        EXPECT_EQ(heard[0].second, c.type);
        // The same presenter serves the whole table, so it is put back and given a second of game
        // time before the next gesture starts.
        card->ResetCardPosition();
        StepFor(engine::Seconds(1));
    }
}

TEST_F(PlayCardTest, ACardNotPlayedGoesBackToItsPlaceWithASelectionHaptic) {
    DealTo(Client(), {"R5", "B7"});
    StartPlay(Client(), "R5|B7");
    BaseCardPresenter* card = CardOf(Client(), "R5");
    ASSERT_NE(card, nullptr);
    StepFor(engine::Seconds(1));
    // Counted after a second of settling, so haptics from the deal or the start of the turn are
    // not taken for the one under test.
    const std::size_t haptics = device.Haptics().Entries().size();
    // 0.35 is the highest release that is still refused, so this is the closest miss a player can
    // make by dragging.
    ReleaseAt(*card, 0.35f);
    StepFor(engine::Seconds(1));
    EXPECT_LT(card->Transform().Position().y,
              GondelPlayCard::PLAY_CARD_RED_DRAG_ZONE_THRESHOLD * engine::Screen::Height())
        << "back in the hand";
    EXPECT_GT(device.Haptics().Entries().size(), haptics);
    // The flush comes before the check: an empty list proves nothing while a play might still be
    // on its way. The tests below that expect silence keep the same order.
    FlushClient();
    EXPECT_TRUE(Plays().empty());
    EXPECT_EQ(HandTexts(Client()).size(), 2u);
    EXPECT_FALSE(GondelPlayCard::IsCardsAnimating);
}

TEST_F(PlayCardTest, ATappedPlainCardIsThrownSentOnceAndLandsOnThePile) {
    DealTo(Client(), {"R5", "B7", "G2"});
    StartPlay(Client(), "R5|B7|G2");
    StepFor(engine::Seconds(1));
    BaseCardPresenter* card = CardOf(Client(), "B7");
    ASSERT_NE(card, nullptr);
    // The expected message and the expected pile card are both built from the card's own text,
    // here B7.
    const std::string text = card->Card()->ToString();
    std::vector<std::string> rest = HandTexts(Client());
    // Removes one entry, not all equal ones, and relies on the text being in the list: erasing
    // end() is undefined. The card was looked up in this hand, so it is found. R5, B7, G2 becomes
    // R5, G2, with the order kept for the comparison below.
    rest.erase(std::find(rest.begin(), rest.end(), text));
    Swipe(*card);
    AwaitPlay(1);
    // The frame holds the card, a comma and then the choice made for it. A plain card has no
    // choice, so B7 travels as S1{{B7,}}; a special card's choice fills the place after the comma,
    // as in S1{{BX,B}}.
    EXPECT_EQ(Plays(), (std::vector<std::string>{"S1{{" + text + ",}}"}));
    EXPECT_EQ(turn.played, 1);
    ASSERT_TRUE(PlayEnds());
    EXPECT_EQ(HandTexts(Client()), rest);
    EXPECT_TRUE(
        StepUntil([&] { return table->GetFirstDiscardCard() == text; }, engine::Seconds(5)));
    EXPECT_THAT(*audio, Played("PlayerThrowCard"));
    EXPECT_FALSE(GondelPlayCard::IsCardsAnimating);
    // Counted again once the card has landed and the play has ended, since a second send could
    // come as late as that.
    FlushClient();
    EXPECT_EQ(Plays().size(), 1u);
}

// A booster thrown from the bar is a card of its own, played through the
// same release as a card of the hand: the hand keeps a card of the same
// value, in its cards and in its record.
TEST_F(PlayCardTest, ACardPlayedFromOutsideTheHandLeavesAHeldCardOfItsValue) {
    DealTo(Client(), {"R5", "B7", "G2", "B7"});
    // Two B7 are dealt and one is taken out of the hand here, so the presenter is no longer part
    // of it while its twin still is. The hand and the record are captured after this step;
    // captured earlier they would hold both and the final comparison would fail.
    BaseCardPresenter* outside = Client().UseTableObject(*CardOf(Client(), "B7")->Card());
    ASSERT_NE(outside, nullptr);
    const std::vector<std::string> hand = HandTexts(Client());
    const std::string record = Client().GetPlayerHand();
    ASSERT_EQ(std::count(hand.begin(), hand.end(), "B7"), 1);
    StartPlay(Client(), "R5|B7|G2");
    StepFor(engine::Seconds(1));
    // Interaction is switched on just for the forced release, then off again, so no touch takes
    // part in this play.
    outside->SetCardInteraction(true);
    outside->ForceSwipe();
    outside->OnCardMoved();
    outside->SetCardInteraction(false);
    AwaitPlay(1);
    EXPECT_EQ(Plays(), (std::vector<std::string>{"S1{{B7,}}"}));
    // The hand is compared after the play has ended, because the answer's handling is the step
    // that could wrongly remove the held B7.
    ASSERT_TRUE(PlayEnds());
    EXPECT_EQ(HandTexts(Client()), hand);
    EXPECT_EQ(Client().GetPlayerHand(), record);
}

TEST_F(PlayCardTest, TheLastCardOfTheLastPhaseIsSentAfterTheLastCardDelay) {
    // A single card and no phase model: the play treats that as the last card of the last phase,
    // so the delay applies.
    DealTo(Client(), {"R5"});
    script.SetPlaySilent(true);
    StartPlay(Client(), "R5");
    ReleaseAt(*CardOf(Client(), "R5"), 0.6f);
    // The play is kept as it is sent.
    StepFor(engine::Milliseconds(1150));
    // The two checks bracket the delay. Nothing is recorded 1150 ms after the release, and the
    // card is recorded by 1250 ms, so the delay lies between those times. A change to it must move
    // both steps, and also the 1.2 second limit used for the opponent's last card.
    EXPECT_FALSE(step->LastCardPlayed().has_value()) << "still in the delay";
    StepFor(engine::Milliseconds(100));
    EXPECT_TRUE(step->LastCardPlayed().has_value());
    AwaitPlay(1);
    EXPECT_EQ(Plays(), (std::vector<std::string>{"S1{{R5,}}"}));
}

TEST_F(PlayCardTest, ADrawOrTheEndOfTheTurnReleasesThePlayAndADrawnCardIsPlayed) {
    // raise fires the event that should end the play. The end of the turn is raised with a null
    // command, so the play has to end without reading anything from it.
    struct Case {
        const char* name;
        std::function<void()> raise;
    };
    const std::vector<Case> cases{
        {"cards drawn", [] { DrawCard::OnCardsDrawn().Invoke(); }},
        {"end of turn",
         [] { GondelEndTurnCommand::GondelEndTurnReceivedFromServer().Invoke(nullptr); }},
    };
    // Dealt once, before the loop: neither round may use up a card, and the drawn-card part below
    // still needs B7.
    DealTo(Client(), {"R5", "B7"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartPlay(Client(), "R5|B7");
        c.raise();
        ASSERT_TRUE(PlayEnds());
        // 0.6 is well above the drag zone and R5 was named playable, so the ended play is what
        // keeps this card from being sent.
        ReleaseAt(*CardOf(Client(), "R5"), 0.6f);
        FlushClient();
        EXPECT_TRUE(Plays().empty()) << "nothing more is played";
    }
    script.SetPlaySilent(true);
    StartPlay(Client(), "R5|B7");
    // A drawn card is played by this event alone. B7 is never dragged or swiped, yet it is sent
    // like a released card.
    DrawCard::DrawAndPlayed().Invoke(CardOf(Client(), "B7"));
    AwaitPlay(1);
    EXPECT_EQ(Plays(), (std::vector<std::string>{"S1{{B7,}}"}));
}

// ---- The extra-play decision ---------------------------------------------

struct ExtraPlayCase {
    const char* name;
    // The seat the answer names for the next turn: 1 is the client, 0 the opponent.
    int32_t next;
    // The first card must be R5, which the test releases. With more than one card, the last one is
    // also the playable card named in the answer.
    std::vector<std::string> hand;
    int phases;  // 1: no phase model
    int clientPhase;
    bool extraPlay;
};

// The fixture already brings the gtest base class, so the parameter comes from WithParamInterface.
// TestWithParam would add a second Test base and make the class ambiguous.
class ExtraPlayTest : public PlayCardMatchFixture,
                      public ::testing::WithParamInterface<ExtraPlayCase> {};

TEST_P(ExtraPlayTest, TheAnswerDecidesWhetherTheSameSeatPlaysAgain) {
    const ExtraPlayCase& c = GetParam();
    if (c.phases > 1)
        Phases(c.phases, c.clientPhase);
    DealTo(Client(), c.hand);
    // For R5, B7 the answer names B7 as playable. For a hand of R5 alone it names nothing, as no
    // card is left to offer.
    script.SetPlayAnswer(c.next, c.hand.size() > 1 ? c.hand.back() : "");
    StartPlay(Client(), "R5");
    ReleaseAt(*CardOf(Client(), "R5"), 0.6f);
    AwaitPlay(1);
    if (c.extraPlay) {
        EXPECT_TRUE(
            StepUntil([&] { return QueueReleasesBy("EndPlayCard") == 1; }, engine::Seconds(5)));
        EXPECT_FALSE(play.Completed());
        EXPECT_TRUE(step->IsExtraTurn());
        // StartPlay offered R5, so finding B7 here shows that the stored start-of-turn data was
        // replaced by the answer's cards.
        EXPECT_EQ(step->GondelStartTurnCommandDto()->PlayableCards.ToString(), c.hand.back());
    } else {
        EXPECT_TRUE(PlayEnds());
        EXPECT_EQ(QueueReleasesBy("EndPlayCard"), 0u);
        EXPECT_FALSE(step->IsExtraTurn());
    }
    EXPECT_FALSE(GondelPlayCard::IsCardsAnimating);
}

// An extra play needs both the same seat and a card left in the hand. The two emptied-hand rows
// name seat 1 and still get none, whichever phase the client is in. Names have no spaces, unlike
// the tables in the loops, because gtest accepts just letters, digits and underscores in them.
INSTANTIATE_TEST_SUITE_P(
    Answers, ExtraPlayTest,
    ::testing::Values(ExtraPlayCase{"SameSeatWithCardsLeft", 1, {"R5", "B7"}, 1, 1, true},
                      ExtraPlayCase{
                          "SameSeatHandEmptiedBeforeTheLastPhase", 1, {"R5"}, 2, 1, false},
                      ExtraPlayCase{"HandEmptiedInTheLastPhase", 1, {"R5"}, 2, 2, false},
                      ExtraPlayCase{"OtherSeat", 0, {"R5", "B7"}, 1, 1, false}),
    [](const ::testing::TestParamInfo<ExtraPlayCase>& info) { return info.param.name; });

TEST_F(PlayCardTest, AnExtraPlayKeepsTheFirstPlaysDrawUnlessACardResetIt) {
    struct Case {
        const char* name;
        const char* first;
        bool resets;
        int after;
    };
    // The turn starts with 4 accumulated cards. Playing R5 leaves 4 for the extra play, while a
    // special card that resets the count leaves 0.
    const std::vector<Case> cases{{"plain first card", "R5", false, 4},
                                  {"resetting special card", kSpecial, true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        special->resetsAccumulated = c.resets;
        // The choice counts as made from the start, so the special card does not hold up its
        // round.
        special->chosen = true;
        DealTo(Client(), {c.first, "B7", "G2"});
        script.SetPlayAnswer(1, "B7");
        StartPlay(Client(), "R5|BX|B7", 4);
        // Later counts are relative to this one, so plays of an earlier round do not matter.
        const std::size_t sent = Plays().size();
        ReleaseAt(*CardOf(Client(), c.first), 0.6f);
        AwaitPlay(sent + 1);
        ASSERT_TRUE(step->IsExtraTurn() ||
                    StepUntil([&] { return step->IsExtraTurn(); }, engine::Seconds(5)));
        StepFrames(2);
        EXPECT_EQ(step->CurrentAccumulatedCards(), c.after);
        ReleaseGameQueue();
        // The second answer names the other seat. With seat 1 again, and G2 still in hand, the
        // turn could go on instead of ending.
        script.SetPlayAnswer(0, "");
        StepFor(engine::Seconds(1));  // the hand closes up
        ReleaseAt(*CardOf(Client(), "B7"), 0.6f);
        AwaitPlay(sent + 2);
        ASSERT_TRUE(PlayEnds());
        // Checked a second time because the extra play has its own answer, which must not bring
        // back the 4 after a reset or drop it after a plain card.
        EXPECT_EQ(step->CurrentAccumulatedCards(), c.after) << "the extra play keeps it";
        ReleaseGameQueue();
        // Cleared by hand so that the next round's wait for IsExtraTurn cannot be met by a flag
        // left over from this one.
        step->SetIsExtraTurn(false);
        // G2 is never played, so the leftovers are taken out here and the next deal starts from an
        // empty hand. Other tables below end their rounds the same way.
        while (!HandTexts(Client()).empty())
            Client().UseTableObject();
        StepFrames(2);
    }
}

TEST_F(PlayCardTest, AnExtraPlayWithALuckyDrawOpensTheOverlayInsteadOfTheHand) {
    DealTo(Client(), {"R5", "B7"});
    // The answer asks for both at once: B7 is playable from the hand and three cards are on offer
    // in the lucky draw. The overlay must win.
    script.SetPlayAnswer(1, "B7", R"({"lDc": "G1|Y2|B3"})");
    StartPlay(Client(), "R5");
    ReleaseAt(*CardOf(Client(), "R5"), 0.6f);
    AwaitPlay(1);
    ASSERT_TRUE(StepUntil([&] { return step->IsLuckyDrawOpen(); }, engine::Seconds(5)));
    EXPECT_FALSE(play.Completed());
    // The hand does not take a released card while the overlay is open.
    ReleaseAt(*CardOf(Client(), "B7"), 0.6f);
    FlushClient();
    // The one play is R5. B7 was released high enough and named playable, so the open overlay is
    // what held it back.
    EXPECT_EQ(Plays().size(), 1u);
    EXPECT_FALSE(GondelPlayCard::IsCardsAnimating);
}

TEST_F(PlayCardTest, AnExtraPlayWithoutPlayableCardsLeavesOnlyTheDraw) {
    int noCards = 0;
    // noCards is declared before the subscription that captures it by reference, so it outlives
    // the handler.
    auto counted = GondelPlayCard::NoCardsForExtraPlay().AddScoped([&] { ++noCards; });
    DealTo(Client(), {"R5", "B7"});
    // Seat 1 plays again but no card is named, although B7 is still in the hand. The turn then
    // rests on the draw: the release of B7 is ignored and the finished draw ends the play.
    script.SetPlayAnswer(1, "");
    StartPlay(Client(), "R5");
    ReleaseAt(*CardOf(Client(), "R5"), 0.6f);
    AwaitPlay(1);
    ASSERT_TRUE(StepUntil([&] { return noCards == 1; }, engine::Seconds(5)));
    ReleaseAt(*CardOf(Client(), "B7"), 0.6f);
    FlushClient();
    EXPECT_EQ(Plays().size(), 1u) << "no card may be played";
    DrawCard::OnCardsDrawn().Invoke();
    EXPECT_TRUE(PlayEnds()) << "a finished draw ends the play";
}

TEST_F(PlayCardTest, ANewPhaseOpensTheHandOrTheLuckyDrawOfTheLastAnswer) {
    struct Case {
        const char* name;
        bool overlay;
    };
    const std::vector<Case> cases{{"without a lucky draw", false},
                                  {"with a lucky draw pending", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DealTo(Client(), {"R5", "B7"});
        script.SetPlaySilent(true);
        StartPlay(Client(), "R5|B7");
        // Stops the hand from taking cards before the phase event, so a card sent later shows that
        // the event opened the hand again.
        step->UnRegisterTryPlayCard();
        provider->SetLastPlayCardData(std::make_shared<GondelPlayCardCommandDTO>(
            PlayCardCommandDTO(777, 0, 1), 0, GondelPlayCardData(), false, std::nullopt));
        if (c.overlay) {
            // The provider hands out the base type, hence the cast. The cast pointer shares the
            // object, so setting LuckyDraw changes the stored answer that the phase event looks
            // at.
            auto record =
                std::dynamic_pointer_cast<GondelPlayCardCommandDTO>(provider->LastPlayCardData());
            record->PlayedCardData.LuckyDraw = std::make_shared<GondelHand>("G1|Y2");
        }
        GondelPhase::OnCardsPlayableAfterNewPhase().Invoke();
        StepFrames(3);
        EXPECT_EQ(step->IsLuckyDrawOpen(), c.overlay);
        const std::size_t sent = Plays().size();
        ReleaseAt(*CardOf(Client(), "R5"), 0.6f);
        FlushClient();
        // Without the overlay R5 goes out, one play more than before; with it the count stays the
        // same.
        EXPECT_EQ(Plays().size(), sent + (c.overlay ? 0u : 1u));
        // Raised a second time, after the release, to show that a repeated phase event leaves
        // nothing behind that keeps Reconnect from ending the play.
        GondelPhase::OnCardsPlayableAfterNewPhase().Invoke();
        StepFrames(3);
        step->Reconnect();
        ASSERT_TRUE(PlayEnds());
        while (!HandTexts(Client()).empty())
            Client().UseTableObject();
        StepFrames(2);
    }
}

// ---- Tap to win -----------------------------------------------------------

TEST_F(PlayCardTest, TheWinButtonIsOfferedOnlyOnTheLastCardOfTheLastPhase) {
    // offered is judged by effect: the button's event is raised in every row, and a card goes out
    // just where the button should have been offered.
    struct Case {
        const char* name;
        std::vector<std::string> hand;
        const char* playable;
        int phases;
        int clientPhase;
        bool luckyDrawOpen;
        std::optional<std::string> booster;
        bool offered;
    };
    // Without a phase model a single card counts as the last one. A pending booster card withholds
    // the button, but a booster text of blanks counts as no booster.
    const std::vector<Case> cases{
        {"last card, last phase", {"R5"}, "R5", 2, 2, false, std::nullopt, true},
        {"last card, no phase model", {"R5"}, "R5", 1, 1, false, std::nullopt, true},
        {"last card, earlier phase", {"R5"}, "R5", 2, 1, false, std::nullopt, false},
        {"two cards", {"R5", "B7"}, "R5", 1, 1, false, std::nullopt, false},
        {"nothing playable", {"R5"}, "", 1, 1, false, std::nullopt, false},
        {"booster card pending", {"R5"}, "R5", 1, 1, false, std::string("SC"), false},
        {"blank booster card", {"R5"}, "R5", 1, 1, false, std::string("  "), true},
        {"lucky draw open", {"R5"}, "R5", 1, 1, true, std::nullopt, false},
    };
    script.SetPlaySilent(true);
    const std::shared_ptr<StartGameCommandDTO> game = provider->GameData();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Phases is called just for rows with more than one phase, so without this restore the
        // two-phase model of the first row would still apply to the second.
        provider->SetGameData(game);
        if (c.phases > 1)
            Phases(c.phases, c.clientPhase);
        DealTo(Client(), c.hand);
        if (c.luckyDrawOpen) {
            // The task is kept in a local and awaited before the play starts, so the overlay is
            // fully open when the turn decides about the button.
            engine::Task<void> open = step->OpenLuckyDraw(&Client(), {Card("1", "G")});
            ASSERT_TRUE(StepUntil([&] { return open.Completed(); }, engine::Seconds(2)));
        }
        StartPlay(Client(), c.playable, 0, c.booster);
        StepFrames(2);
        const std::size_t sent = Plays().size();
        GondelPlayerPresenter::OnWinButtonPressed().Invoke();
        // Two seconds outlast the last-card delay of about 1.2 seconds; a shorter wait would count
        // before the winning card is sent.
        StepFor(engine::Seconds(2));
        FlushClient();
        EXPECT_EQ(Plays().size(), sent + (c.offered ? 1u : 0u));
        // The script stays silent, so no answer ends the play. Reconnect does it instead, which
        // the rounds with an unsent card need too.
        step->Reconnect();
        ASSERT_TRUE(PlayEnds());
        while (!HandTexts(Client()).empty())
            Client().UseTableObject();
        StepFrames(2);
    }
}

// ---- Special cards --------------------------------------------------------

TEST_F(PlayCardTest, ASpecialCardIsSentBeforeOrAfterItsChoiceAsItSays) {
    struct Case {
        const char* name;
        bool pending;
        std::string beforeChoice;  // "" for nothing sent yet
        std::string afterChoice;
    };
    const std::vector<Case> cases{{"sent at once", false, "S1{{BX,}}", "S1{{BX,}}"},
                                  {"waits for the choice", true, "", "S1{{BX,B}}"}};
    script.SetPlaySilent(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // pending decides the order of sending and choosing; chosen is then held at false until
        // the first count is done.
        special->pending = c.pending;
        special->chosen = false;
        DealTo(Client(), {kSpecial, "B7"});
        StartPlay(Client(), "BX|B7");
        const std::size_t sent = Plays().size();
        ReleaseAt(*CardOf(Client(), kSpecial), 0.6f);
        StepFor(engine::Seconds(1));
        FlushClient();
        const std::vector<std::string> before = Plays();
        EXPECT_EQ(before.size(), sent + (c.beforeChoice.empty() ? 0u : 1u));
        // Makes the choice. The card that waited is now sent with its B, while the one sent at
        // once must neither be sent again nor change: both rows end at exactly one play more.
        special->chosen = true;
        StepFrames(3);
        FlushClient();
        ASSERT_EQ(Plays().size(), sent + 1);
        EXPECT_EQ(Plays().back(), c.afterChoice);
        step->Reconnect();
        ASSERT_TRUE(PlayEnds());
        while (!HandTexts(Client()).empty())
            Client().UseTableObject();
        StepFrames(2);
    }
}

TEST_F(PlayCardTest, AReconnectDuringAChoiceCancelsItAndLeavesNothingListening) {
    special->pending = true;
    DealTo(Client(), {kSpecial, "B7", "G2"});
    StartPlay(Client(), "BX|B7|G2");
    ReleaseAt(*CardOf(Client(), kSpecial), 0.6f);
    StepFor(engine::Seconds(1));
    // Makes sure the choice is really under way; otherwise the reconnect would have nothing to
    // cancel and the checks after it would pass for no reason.
    ASSERT_TRUE(GondelPlayCard::IsCardsAnimating);
    step->Reconnect();
    ASSERT_TRUE(PlayEnds());
    EXPECT_EQ(special->reconnects, 1);
    EXPECT_FALSE(GondelPlayCard::IsCardsAnimating);
    // The choice arrives after the cancel. It must not wake the cancelled task and send the card.
    special->chosen = true;
    StepFor(engine::Seconds(1));
    EXPECT_EQ(CountLines("Special card task has been canceled"), 1u);

    // Every event the play listens to, raised afterwards.
    BaseCardPresenter* other = CardOf(Client(), "B7");
    // Lifted above the play zone first, so that a low position cannot be the reason why the card
    // is not played.
    MoveTo(*other, 0.6f);
    BaseCardPresenter::OnCardPlayed().Invoke(other);
    DrawCard::OnCardsDrawn().Invoke();
    DrawCard::DrawAndPlayed().Invoke(CardOf(Client(), "G2"));
    DrawCard::DrawCardRequested().Invoke();
    GondelEndTurnCommand::GondelEndTurnReceivedFromServer().Invoke(nullptr);
    PlayerSuperCubeBoosterGameStep::PlayableBoosterReceived().Invoke(GondelHand("B7"));
    PlayerSuperCubeBoosterGameStep::OnBoostersOverlayOpenedClosed().Invoke(false);
    GondelPlayerPresenter::OnWinButtonPressed().Invoke();
    GondelPhase::OnCardsPlayableAfterNewPhase().Invoke();
    BaseCardPresenter::OnCardPlayed().Invoke(other);
    // A well-formed answer of the right type, so a handler still attached would take it up and log
    // its EndPlayCard line, which is counted below.
    PlayCardCommand::OnPlayCardCommandReturned().Invoke(std::make_shared<GondelPlayCardCommandDTO>(
        PlayCardCommandDTO(777, 0, 1), 1, GondelPlayCardData(), false, std::nullopt));
    StepFor(engine::Seconds(2));
    FlushClient();
    EXPECT_TRUE(Plays().empty()) << "nothing was sent";
    // The special card stays out of the hand after the cancel, and neither of the other two was
    // taken by the events.
    EXPECT_EQ(HandTexts(Client()), (std::vector<std::string>{"B7", "G2"}));
    EXPECT_EQ(step->GetCardAvailabilityStatus(), nullptr);
    EXPECT_EQ(CountLines("EndPlayCard handling"), 0u);
    EXPECT_FALSE(GondelPlayCard::IsCardsAnimating);
}

// A step that fails must neither hold the next turn back nor leave the
// play open.
TEST_F(PlayCardTest, AFailingSpecialCardStepHoldsNothingBack) {
    struct Case {
        const char* name;
        bool failPre;
        bool failPost;
        const char* line;
    };
    // A failure before the answer is logged as it is, one after the answer with the name of the
    // failing step in front.
    const std::vector<Case> cases{
        {"the choice before the answer", true, false, "the choice broke"},
        {"the effect after the answer", false, true,
         "ActivateCardFunctionPostCommand failed: the effect broke"},
    };
    ExpectErrors({"the choice broke", "the effect broke"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Logs and the posts counter start afresh so that the expected count of 1 holds for each
        // round alone.
        Logs().Clear();
        special->chosen = true;
        special->failPre = c.failPre;
        special->failPost = c.failPost;
        special->posts = 0;
        DealTo(Client(), {kSpecial, "B7"});
        script.SetPlayAnswer(0, "");
        StartPlay(Client(), "BX");
        ReleaseAt(*CardOf(Client(), kSpecial), 0.6f);
        ASSERT_TRUE(PlayEnds()) << "the answer ends the play";
        // Holds in both rows: a broken choice does not stop the answer's effect from running, and
        // a broken effect was still entered once.
        EXPECT_EQ(special->posts, 1) << "the answer is applied";
        EXPECT_EQ(CountLines(c.line), 1u);
        EXPECT_FALSE(GondelPlayCard::IsCardsAnimating);
        ReleaseGameQueue();
        while (!HandTexts(Client()).empty())
            Client().UseTableObject();
        StepFrames(2);
    }
}

// ---- The opponent's plays -------------------------------------------------

TEST_F(PlayCardTest, AnOpponentsPlainCardIsTurnedAndThrownOntoThePile) {
    struct Case {
        const char* name;
        int handBefore;
        const char* cards;
        bool waitsTheLastCardDelay;
        const char* throwId;
    };
    // With Y4|G2 one card leaves the hand, not two, and Y4, the first, is the one recorded and
    // thrown. A hand of one makes B8 the last card, which brings the delay and its own throw.
    const std::vector<Case> cases{{"a plain card", 3, "G2", false, "RegularThrow"},
                                  {"two played cards", 3, "Y4|G2", false, "RegularThrow"},
                                  {"the game's last card", 1, "B8", true, "LastCard"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DealTo(Opponent(), std::vector<std::string>(static_cast<std::size_t>(c.handBefore), ""));
        StartPlay(Opponent(), "");
        ReleaseGameQueue();
        socketPeer.Send(FakeMatchScript::OpponentPlay(c.cards, 1));
        // Real time: the answer crosses the loopback socket first.
        ASSERT_TRUE(PumpUntil([&] { return CountLines("EndPlayCard handling") > 0; },
                              std::chrono::seconds(10)));
        // Game time from the answer's arrival.
        const double sentAt = engine::Time::Time();
        ASSERT_TRUE(PlayEnds());
        const double took = engine::Time::Time() - sentAt;
        // An equality, so it checks both ways: the last card must take at least 1.2 seconds and
        // the other plays must take less.
        EXPECT_EQ(took >= 1.2, c.waitsTheLastCardDelay) << took;
        EXPECT_EQ(HandTexts(Opponent()).size(), static_cast<std::size_t>(c.handBefore - 1));
        ASSERT_TRUE(step->LastCardPlayed().has_value());
        // Card texts here have two characters, so the first two of Y4|G2 give Y4.
        EXPECT_EQ(step->LastCardPlayed()->ToString(), std::string(c.cards).substr(0, 2));
        EXPECT_TRUE(StepUntil(
            [&] { return table->GetFirstDiscardCard() == step->LastCardPlayed()->ToString(); },
            engine::Seconds(5)));
        EXPECT_EQ(table->LastThrowId(), c.throwId);
        EXPECT_THAT(*audio, Played("OpponentThrowCard"));
        EXPECT_FALSE(GondelPlayCard::IsCardsAnimating);
        ReleaseGameQueue();
        while (!HandTexts(Opponent()).empty())
            Opponent().UseTableObject();
        // The wait above is met by any EndPlayCard line, so a line left from this round would let
        // the next one go on before its answer has arrived.
        Logs().Clear();
        StepFrames(2);
    }
}

TEST_F(PlayCardTest, AnOpponentsSpecialCardRunsItsEffectUnlessItEndsTheGame) {
    struct Case {
        const char* name;
        int handBefore;
        bool skipThrow;
        int posts;
        int lastCardBehaviours;
        bool thrownByTheHandler;  // a card's effect throws it itself
    };
    // The effect and the last-card behaviour exclude each other: a card that ends the game runs
    // the second and not the first. A card thrown like a plain one runs neither.
    const std::vector<Case> cases{{"its effect", 3, false, 1, 0, false},
                                  {"a card thrown like a plain one", 3, true, 0, 0, true},
                                  {"the game's last card", 1, false, 0, 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        special->skipThrow = c.skipThrow;
        special->posts = 0;
        special->lastCardBehaviours = 0;
        DealTo(Opponent(), std::vector<std::string>(static_cast<std::size_t>(c.handBefore), ""));
        StartPlay(Opponent(), "");
        ReleaseGameQueue();
        Answer(FakeMatchScript::OpponentPlay(kSpecial, 1));
        ASSERT_TRUE(PlayEnds());
        EXPECT_EQ(special->posts, c.posts);
        EXPECT_EQ(special->lastCardBehaviours, c.lastCardBehaviours);
        EXPECT_EQ(HandTexts(Opponent()).size(), static_cast<std::size_t>(c.handBefore - 1));
        // The first row is left out because there the throw belongs to the effect, and the pile is
        // not this test's concern.
        if (c.thrownByTheHandler) {
            EXPECT_TRUE(StepUntil([&] { return table->GetFirstDiscardCard() == kSpecial; },
                                  engine::Seconds(5)));
        }
        EXPECT_FALSE(GondelPlayCard::IsCardsAnimating);
        ReleaseGameQueue();
        while (!HandTexts(Opponent()).empty())
            Opponent().UseTableObject();
        StepFrames(2);
    }
}

TEST_F(PlayCardTest, AnOpponentsLuckyDrawAcrossTwoAnswersPlacesThePickedCard) {
    DealTo(Opponent(), {"", "", ""});
    StartPlay(Opponent(), "");
    ReleaseGameQueue();
    // The first answer names seat 0 again, so the opponent's turn goes on and the play stays open
    // between the two answers.
    Answer(FakeMatchScript::OpponentPlay("B5", 0, R"({"lDc": "G1|Y2|R3"})"));
    ASSERT_TRUE(StepUntil([&] { return step->IsLuckyDrawOpen(); }, engine::Seconds(5)));
    EXPECT_FALSE(play.Completed());
    // Y2 is one of the three cards offered by the first answer, and seat 1 is next, so this answer
    // closes the overlay's pick and the turn. Of three cards in hand just B5 was used, which
    // leaves two.
    Answer(FakeMatchScript::OpponentPlay("Y2", 1));
    ASSERT_TRUE(PlayEnds(engine::Seconds(10)));
    EXPECT_EQ(CountLines("HandleOpponentLuckyDraw showing lucky draw select"), 1u);
    EXPECT_EQ(HandTexts(Opponent()).size(), 2u) << "the picked card came from the overlay";
    EXPECT_TRUE(
        StepUntil([&] { return table->GetFirstDiscardCard() == "Y2"; }, engine::Seconds(5)));
    EXPECT_FALSE(GondelPlayCard::IsCardsAnimating);
}

TEST_F(PlayCardTest, AnOpponentWithOneCardLeftNeverOpensTheOverlay) {
    DealTo(Opponent(), {""});
    StartPlay(Opponent(), "");
    provider->SetLastPlayCardData(std::make_shared<GondelPlayCardCommandDTO>(
        PlayCardCommandDTO(777, 0, 0), 0, GondelPlayCardData(), false, std::nullopt));
    // The stored answer still carries a lucky draw, and Y2 from it is played next. That would lead
    // to the overlay, but with one card left the play takes the last-card path and Y2 uses up that
    // card, so the hand ends empty.
    std::dynamic_pointer_cast<GondelPlayCardCommandDTO>(provider->LastPlayCardData())
        ->PlayedCardData.LuckyDraw = std::make_shared<GondelHand>("G1|Y2");
    ReleaseGameQueue();
    Answer(FakeMatchScript::OpponentPlay("Y2", 1));
    ASSERT_TRUE(PlayEnds());
    EXPECT_EQ(CountLines("HandleOpponentLuckyDraw last card in phase"), 1u);
    EXPECT_FALSE(step->IsLuckyDrawOpen());
    EXPECT_TRUE(HandTexts(Opponent()).empty());
}

// ---- Bad answers ----------------------------------------------------------

TEST_F(PlayCardTest, ABadAnswerIsLoggedAndHoldsNothingBack) {
    // line is the log text that must appear exactly once for the row.
    struct Case {
        const char* name;
        std::string frame;  // "" for a record of another type
        const char* line;
    };
    FakeTurnMessages::PlayCard empty;
    empty.position = 0;
    empty.playedCards = "";
    FakeTurnMessages::PlayCard stranger;
    stranger.position = 5;
    stranger.playedCards = "G2";
    // The rows fail at different points: the record's type, its played card, and the seat, where
    // the message is refused before anything of it is applied.
    const std::vector<Case> cases{
        {"another record type", "", "Play card dto was not received"},
        {"no played card", FakeTurnMessages::Frame(empty),
         "Play card dto corrupted,bad played card data"},
        {"no such seat", FakeTurnMessages::Frame(stranger),
         "Match message S1 refused, nothing of it applied: playing seat 5 names no seat"},
    };
    ExpectErrors({"Play card dto", "Match message S1 refused"});
    // Dealt and started once for all rows, so a card lost to one bad answer would also show in the
    // rounds after it.
    DealTo(Opponent(), {"", ""});
    StartPlay(Opponent(), "");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Logs().Clear();
        ReleaseGameQueue();
        // A record of the base type is handed straight to the event, as the frames used here are
        // for the other two rows. It lacks the Gondel part that the play expects.
        if (c.frame.empty())
            PlayCardCommand::OnPlayCardCommandReturned().Invoke(
                std::make_shared<PlayCardCommandDTO>(777, 0, 0));
        else
            Answer(c.frame);
        StepFrames(3);
        EXPECT_EQ(CountLines(c.line), 1u);
        EXPECT_FALSE(GondelPlayCard::IsCardsAnimating);
        EXPECT_EQ(HandTexts(Opponent()).size(), 2u);
    }
}

}  // namespace
