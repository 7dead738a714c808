// The shipped booster bar in a Gondel match against the loopback peer, with
// the game's booster-bar step: a picked hand card swapped for the booster
// ("B2"), a cancel and a second opening, a reconnect between the pick and
// the answer, a thrown booster played once ("B3"), and errors in the swap
// and the throw that still give the hand and the Game queue back.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "BoosterBarMatchFixture.h"
#include "cardgame/messages/ReconnectCommand.h"
#include "cardgame/records/ReconnectCommandDTO.h"

namespace {

using namespace std::chrono_literals;

// Each test walks the same path: a status fixes how the booster is activated, a turn makes cards
// playable, and a press of the bar sends "B2" or "B3" to the peer. The peer's record of messages,
// the log, the view's triggers and the hand are then compared with what the flow should leave
// behind. Where a test needs something to happen between request and answer, it empties the
// fixture's scripted answer and delivers a message itself once the request has arrived. Status
// comes before turn and turn before press.
class BoosterBarMatchTest : public BoosterBarMatchFixture {
protected:
    bool InHand(const std::string& text) { return CardOf(Client(), text) != nullptr; }
    // Counts from the start of the test, not from the last press, so a loop that presses more than
    // once has to compare with a count taken beforehand.
    std::size_t Sent(const std::string& code) { return socketPeer.Received(code).size(); }
    // Opens the overlay at the client's turn and picks the card.
    void OpenAndPick(const std::string& text) {
        // A fatal assertion only leaves the function it stands in. Callers therefore wrap
        // OpenAndPick in ASSERT_NO_FATAL_FAILURE too, or they would carry on with no card picked.
        ASSERT_NO_FATAL_FAILURE(PressBar());
        ASSERT_TRUE(view->IsOverlayShowing());
        BaseCardPresenter* card = CardOf(Client(), text);
        ASSERT_NE(card, nullptr);
        // Taken before the tap, because the swap may destroy the card. The reference then turns
        // false, which the tests check, where the raw pointer would dangle.
        picked = engine::Ref<BaseCardPresenter>(card);
        Tap(*card);
    }
    // Matches the log's wording, so a change to that line's text in the game makes these counts
    // zero.
    std::size_t Releases(const std::string& reason) {
        return CountLines("releasing queue: Game by: " + reason);
    }
    engine::Ref<BaseCardPresenter> picked;
};

}  // namespace

TEST_F(BoosterBarMatchTest, APickedCardIsSwappedForTheBoosterAtItsSortedPlaceInTheHand) {
    ASSERT_NO_FATAL_FAILURE(Status(kOverlayStatus));
    ClientTurnWith("R5|B7");
    ASSERT_NO_FATAL_FAILURE(OpenAndPick("R5"));
    ASSERT_TRUE(PumpUntil([&] { return Sent("B2") == 1; }, 5s));
    EXPECT_EQ(socketPeer.Received("B2")[0], "B2{R5}");
    // Held from before the answer, so that the check below can tell the overlay's own card moving
    // into the hand from a new card with the same text.
    const engine::Ref<BaseCardPresenter> booster(view->GetChosenBoosterMVP());
    ASSERT_TRUE(booster);
    ASSERT_TRUE(PumpUntil([&] { return InHand("LDA"); }, 5s));
    StepFor(1s);

    EXPECT_FALSE(InHand("R5"));
    EXPECT_FALSE(picked) << "the picked card is gone";
    EXPECT_EQ(CardOf(Client(), "LDA"), booster.Get()) << "the overlay's card went to the hand";
    EXPECT_EQ(HandTexts().size(), 7u);
    // At its sorted place: sorting the hand again moves nothing.
    const std::vector<std::string> order = HandTexts();
    Client().RevealPlayerDeck(true, true, false);
    StepFor(500ms);
    EXPECT_EQ(HandTexts(), order);
    EXPECT_EQ(booster->Transform().Parent(), Client().GetDeckRect());
    std::vector<std::string> playable = Playable();
    // Which cards are playable matters here, not their order, so the list is sorted to match the
    // expected one.
    std::sort(playable.begin(), playable.end());
    EXPECT_EQ(playable, (std::vector<std::string>{"B7", "LDA"}));
    EXPECT_FALSE(view->IsOverlayShowing());
    // Compares the whole list, so a trigger that is missing, repeated or out of order fails as
    // well.
    EXPECT_EQ(triggers->seen,
              (std::vector<std::string>{"Button_Clicked", "Remove_Cancel", "Overlay_ReceiveBooster",
                                        "Overlay_Close_Update_Elements"}));
}

TEST_F(BoosterBarMatchTest, TheHandGetsTheBoosterTheServerActivatedWhenTheStatusNamedNone) {
    // The empty field between the two commas is the booster's name. With none given here, LDA can
    // reach the hand only through the swap's answer.
    ASSERT_NO_FATAL_FAILURE(Status("B1{777,1,2,3,3,1,,2,0,0,100,{}}"));
    ClientTurnWith("R5|B7");
    ASSERT_NO_FATAL_FAILURE(OpenAndPick("R5"));
    ASSERT_TRUE(PumpUntil([&] { return InHand("LDA"); }, 5s));
    StepFor(1s);
    // A card made from the status's empty name would have an empty text.
    EXPECT_FALSE(InHand(""));
    EXPECT_EQ(HandTexts().size(), 7u);
}

TEST_F(BoosterBarMatchTest, AfterACancelTheSecondOpeningsBoosterIsTheOneHandedToTheHand) {
    ASSERT_NO_FATAL_FAILURE(Status(kOverlayStatus));
    ClientTurnWith("R5|B7");
    ASSERT_NO_FATAL_FAILURE(PressBar());
    const engine::Ref<BaseCardPresenter> first(view->GetChosenBoosterMVP());
    ASSERT_TRUE(first);
    bar->CancelSelectionClicked();
    StepFor(1500ms);
    EXPECT_FALSE(view->IsOverlayShowing());
    EXPECT_TRUE(bar->IsButtonAvailable());
    EXPECT_EQ(Playable(), (std::vector<std::string>{"R5", "B7"})) << "the turn's cards again";
    EXPECT_EQ(triggers->seen, (std::vector<std::string>{"Button_Clicked", "Overlay_Canceled"}));

    // Set before the pick, since the peer can answer as soon as "B2" arrives. This answer names
    // B7, the card picked this time.
    b2Answer = "B2{777,0,1,{LDA,B7,R5|LDA},-1,{}}";
    ASSERT_NO_FATAL_FAILURE(OpenAndPick("B7"));
    const engine::Ref<BaseCardPresenter> second(view->GetChosenBoosterMVP());
    ASSERT_TRUE(second);
    EXPECT_NE(second.Get(), first.Get());
    ASSERT_TRUE(PumpUntil([&] { return InHand("LDA"); }, 5s));
    StepFor(1s);
    EXPECT_EQ(CardOf(Client(), "LDA"), second.Get());
    EXPECT_FALSE(first) << "the first opening's card is not left behind";
    // One request for two openings: the cancelled one sent nothing.
    EXPECT_EQ(Sent("B2"), 1u);
}

TEST_F(BoosterBarMatchTest, AReconnectBetweenThePickAndTheAnswerDropsThePickedCard) {
    struct Case {
        const char* name;
        int32_t playing;
        bool boosterPlayable;
        // True only when the client is playing and boosters are allowed. The client sits at
        // position 1, so playing 1 with boosters allowed gives true, while playing 0 gives false
        // even though boosters are allowed.
        bool available;
    };
    for (const Case& c : {
             Case{"the client's turn, boosters allowed", 1, true, true},
             Case{"the client's turn, boosters not allowed", 1, false, false},
             Case{"the opponent's turn", 0, true, false},
         }) {
        SCOPED_TRACE(c.name);
        // Leaves "B2" unanswered, so that the reconnect comes between the pick and any swap.
        b2Answer.clear();
        // The bar outlives a round, so the status that brings it is needed in the first round
        // only.
        if (bar == nullptr) {
            ASSERT_NO_FATAL_FAILURE(Status(kOverlayStatus));
        }
        ClientTurnWith("R5|B7|G2");
        // Both counts are taken before the pick because the peer's record and the hand carry over
        // from round to round.
        const std::size_t asked = Sent("B2");
        const std::size_t cards = HandTexts().size();
        ASSERT_NO_FATAL_FAILURE(OpenAndPick("G2"));
        ASSERT_TRUE(PumpUntil([&] { return Sent("B2") == asked + 1; }, 5s));

        FakeTurnMessages::Reconnect answer;
        answer.position = 1;
        answer.currentPlayingPosition = c.playing;
        answer.boosterPlayable = c.boosterPlayable;
        // Declared before the subscription whose handler writes to it. Locals are destroyed in
        // reverse order, so the handler is gone before the record is.
        std::shared_ptr<DTO> record;
        engine::ScopedSubscription reconnects = ReconnectCommand::OnCommandReceived().AddScoped(
            [&](std::shared_ptr<DTO> dto) { record = std::move(dto); });
        Deliver(FakeTurnMessages::Frame(answer));
        ASSERT_NE(record, nullptr);
        Finish(barStep->Reconnect(std::dynamic_pointer_cast<ReconnectCommandDTO>(record)));
        StepFor(1s);
        EXPECT_FALSE(picked);
        // One card fewer: the pick is dropped and no booster takes its place.
        EXPECT_EQ(HandTexts().size(), cards - 1);
        EXPECT_EQ(bar->IsButtonAvailable(), c.available);
        EXPECT_FALSE(view->IsOverlayShowing());
        EXPECT_NE(std::find(triggers->seen.begin(), triggers->seen.end(), "Overlay_Close"),
                  triggers->seen.end());
        // The server deals the hand again after a reconnect; the test's
        // dealing stands in for it.
        ASSERT_NO_FATAL_FAILURE(DealTo(Client(), {"G2"}));
    }
}

TEST_F(BoosterBarMatchTest, AThrownBoosterIsPlayedOnceAndTheQueueIsReleased) {
    ASSERT_NO_FATAL_FAILURE(Status(kThrowStatus));
    ClientTurnWith("R5|B7");
    script.SetPlayAnswer(0, "");
    ASSERT_NO_FATAL_FAILURE(PressBar());
    ASSERT_TRUE(PumpUntil([&] { return Sent("B3") == 1; }, 5s));
    // A throw names no card, unlike the swap's "B2{R5}", because the player picks nothing.
    EXPECT_EQ(socketPeer.Received("B3")[0], "B3");
    ASSERT_TRUE(PumpUntil([&] { return Sent("S1") == 1; }, 10s));
    ASSERT_TRUE(PumpUntil([&] { return Releases("RequestBoosterPlayV2FromServer") == 1; }, 5s));
    // Two more seconds after the release, so that a second play of the booster would be counted.
    StepFor(2s);
    EXPECT_EQ(Sent("S1"), 1u);
    EXPECT_NE(socketPeer.Received("S1")[0].find("LDA"), std::string::npos)
        << socketPeer.Received("S1")[0];
    EXPECT_EQ(CountLines("Boosters Throw Card Flow- calling play card"), 1u);
}

TEST_F(BoosterBarMatchTest, AFailedSwapOrThrowGivesTheHandAndTheQueueBack) {
    struct Case {
        const char* name;
        bool swap;
        // What is playable after the failure. The cases share one hand and their order matters:
        // the throw expects B7 alone because the swap before it already used up R5.
        std::vector<std::string> playable;
    };
    for (const Case& c : {
             // The picked R5 is gone: the turn's other card.
             Case{"the swap", true, {"B7"}},
             // R5 went with the failed swap.
             Case{"the throw", false, {"B7"}},
         }) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(Status(c.swap ? kOverlayStatus : kThrowStatus));
        ClientTurnWith("R5|B7");
        if (c.swap) {
            ExpectErrors({"The booster swap failed"});
            b2Answer.clear();
            ASSERT_NO_FATAL_FAILURE(OpenAndPick("R5"));
            ASSERT_TRUE(PumpUntil([&] { return Sent("B2") == 1; }, 5s));
            // The overlay's card gone before the answer shows the swap.
            engine::Destroy(&view->GetChosenBoosterMVP()->GameObject());
            // A frame passes before the answer, so that the swap meets a card that is already
            // gone.
            Step();
            Deliver(kSwapped);
            ASSERT_TRUE(PumpUntil([&] { return CountLines("The booster swap failed") == 1; }, 5s));
        } else {
            ExpectErrors({"The booster throw failed"});
            b3Answer.clear();
            // Taken before the press: the failed throw has to add exactly one release, neither
            // none nor two.
            const std::size_t releases = Releases("RequestBoosterPlayV2FromServer");
            ASSERT_NO_FATAL_FAILURE(PressBar());
            ASSERT_TRUE(PumpUntil([&] { return Sent("B3") == 1; }, 5s));
            // The bar's view gone before the answer throws.
            engine::Destroy(view);
            // The view does not come back, so this case has to stay last; a later round would open
            // the overlay through a destroyed view.
            Step();
            SendGame(kThrown);
            ASSERT_TRUE(PumpUntil([&] { return CountLines("The booster throw failed") == 1; }, 5s));
            StepFrames(2);
            EXPECT_EQ(Releases("RequestBoosterPlayV2FromServer"), releases + 1);
        }
        StepFor(1s);
        EXPECT_EQ(Playable(), c.playable) << "the hand is playable again";
    }
}
