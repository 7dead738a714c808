// The Gondel booster-bar and in-game booster steps in a match against the
// loopback peer: what a press of the bar does (throw or overlay), the
// opponent's seat around the overlay, the lock rules of both button sets,
// the draw-pile highlight of a chosen booster, the booster tutorial, the
// reconnect, and presses the step must ignore.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cardgame/players/IPlayerDirector.h"
#include "cardgame/records/StartTurnCommandDTO.h"
#include "cardgame/records/UsersData.h"
#include "cardgame/table/GameDataProvider.h"
#include "engine/core/Destroy.h"
#include "gondel/TwoSeatDirector.h"
#include "gondel/flow/steps/GondelBoosterStepsFixture.h"
#include "gondel/rules/cards/GondelDrawCardHighlightData.h"
#include "gondel/rules/messages/GondelReconnectCommandDTO.h"

namespace {

using namespace std::chrono_literals;

// A seat of the framework, not a Gondel one.
class PlainSeat : public Player {
public:
    // The defaults describe an opponent at position 0; a test that needs the client sets both
    // fields.
    bool client = false;
    int32_t position = 0;
    bool IsClient() const override { return client; }
    int32_t GetPosition() const override { return position; }
};

// Deals both hands, shows the opponent's seat and records the static booster events in
// BoosterCalls, the list in which the bar and the row also leave their calls. Tests press the bar
// with Ask or send it server messages with Deliver, then compare that list, the seat's alpha, the
// hand's gestures and what the loopback peer received. A test with several cases ends each one
// with Drop or clears the list itself, so that entries do not run over into the next.
class GondelBoosterStepsTest : public GondelBoosterStepsFixture {
protected:
    void SetUp() override {
        GondelBoosterStepsFixture::SetUp();
        // A failed ASSERT returns only from the function it stands in, so the base SetUp can fail
        // and still come back here.
        if (HasFatalFailure())
            return;
        ASSERT_NO_FATAL_FAILURE(DealHands());
        Opponent().ShowPlayerObject(true, false);
        // Subscribed before a test makes its steps, so the throw is recorded ahead of what the
        // steps do in answer to it.
        subscriptions.push_back(
            GondelPlayerSuperCubeBoosterGameStep::OnSuperCubeThrowRequested().AddScoped(
                [] { BoosterCalls().push_back("throw requested"); }));
        subscriptions.push_back(
            PlayerSuperCubeBoosterGameStep::OnBoostersOverlayOpenedClosed().AddScoped(
                [](bool open) {
                    BoosterCalls().push_back(open ? "overlay open" : "overlay shut");
                }));
    }
    void TearDown() override {
        // The events are static and outlast the test. A handler left behind would record each
        // later event a second time.
        subscriptions.clear();
        GondelBoosterStepsFixture::TearDown();
    }
    // The step and its bar gone, as at the end of a match.
    void Drop(engine::Component& step) {
        engine::Destroy(&step.GameObject());
        // The frames let the destruction run its course. The list is cleared only afterwards, so
        // calls made on the way out do not count for the next case.
        StepFrames(2);
        BoosterCalls().clear();
    }
    // Sorts a copy, for tests where the bar and the row both answer an event and the order between
    // them does not matter. The recorded list keeps its order.
    std::vector<std::string> SortedCalls() const {
        std::vector<std::string> calls = BoosterCalls();
        std::sort(calls.begin(), calls.end());
        return calls;
    }

    std::vector<engine::ScopedSubscription> subscriptions;
};

TEST_F(GondelBoosterStepsTest, AThrowTypePressRaisesTheThrowLocksBothBarsAndSendsB3Bare) {
    GondelPlayerInGameBoosterGameStep& row = RowStepWithRow();
    GondelPlayerSuperCubeBoosterGameStep& bar = StartedBarStep(kThrowBar);
    ASSERT_NE(row.Presenter(), nullptr);
    ASSERT_EQ(InteractableCards(Client()), 0);
    // The hand starts with nothing interactable. Enabling it first makes the zero after the press
    // a result of the throw.
    Client().EnableAllCardsInPlayableDeck();

    Ask(bar, true);
    FlushClient();

    // A throw sends the code alone, with no braces or fields, unlike a pick such as "B2{R5}".
    EXPECT_EQ(socketPeer.Received("B3"), std::vector<std::string>{"B3"});
    // The row hears the throw first; then the bar locks and the hand stops.
    EXPECT_EQ(BoosterCalls(),
              (std::vector<std::string>{"throw requested", "locked", "bar locked"}));
    EXPECT_EQ(InteractableCards(Client()), 0);
    EXPECT_FLOAT_EQ(SeatAlpha(Opponent()), 1.0f) << "a throw leaves the opponent in sight";
    EXPECT_EQ(socketPeer.Received("B2").size(), 0u);
}

TEST_F(GondelBoosterStepsTest, TheOverlayHidesTheOpponentUntil1200MsAfterTheLastCloseOfARun) {
    GondelPlayerSuperCubeBoosterGameStep& bar = StartedBarStep(kOverlayBar);
    // Starting from all gestures shows that the later click-only state comes from opening the
    // overlay.
    ASSERT_EQ(HandGestures(Client()), kAllGestures);

    Ask(bar, true);
    StepFor(300ms);
    EXPECT_FLOAT_EQ(SeatAlpha(Opponent()), 0.0f);
    EXPECT_EQ(BoosterCalls(),
              (std::vector<std::string>{"overlay open", "overlay open", "overlay opened"}));
    EXPECT_EQ(HandGestures(Client()), kClickOnly) << "the hand only takes the pick";
    EXPECT_EQ(InteractableCards(Client()), 7) << "every card may be picked";
    EXPECT_EQ(CountLines("Opening Boosters Overlay"), 1u);

    // A pick closes it: the gestures come back at once, the seat later.
    Ask(bar, false);
    EXPECT_EQ(HandGestures(Client()), kAllGestures);
    EXPECT_EQ(BoosterCalls().back(), "overlay shut");
    // This check at 1100 ms and the next at 1400 ms enclose the 1200 ms delay from both sides.
    StepFor(1100ms);
    EXPECT_FLOAT_EQ(SeatAlpha(Opponent()), 0.0f);
    StepFor(300ms);
    EXPECT_FLOAT_EQ(SeatAlpha(Opponent()), 1.0f) << "back 1200 ms after the close";

    // Open again 600 ms after a close and close 300 ms later: the first
    // close's return is dropped, the seat returns 1200 ms after the second.
    Ask(bar, true);
    StepFor(300ms);
    Ask(bar, false);
    StepFor(600ms);
    Ask(bar, true);
    StepFor(300ms);
    Ask(bar, false);
    // Counted from the first close at 0 ms, the overlay opens at 600 and closes again at 900, so
    // this check falls at 1600 and the next at 2300. A return left over from the first close would
    // have shown the seat at 1200; the one that counts is due at 2100.
    StepFor(700ms);
    EXPECT_FLOAT_EQ(SeatAlpha(Opponent()), 0.0f) << "1,600 ms after the first close";
    StepFor(700ms);
    EXPECT_FLOAT_EQ(SeatAlpha(Opponent()), 1.0f) << "1,400 ms after the second close";
    // Opening and closing the overlay, however often, sends no throw.
    EXPECT_EQ(socketPeer.Received("B3").size(), 0u);
}

// A rejoin rebuilds the seats while a close waits to bring the opponent
// back: the wait ends on the seat that is gone, not on freed memory.
TEST_F(GondelBoosterStepsTest, SeatsRebuiltWhileACloseWaitsAreNotTouchedWhenItEnds) {
    GondelPlayerSuperCubeBoosterGameStep& bar = StartedBarStep(kOverlayBar);
    Ask(bar, true);
    StepFor(300ms);
    Ask(bar, false);
    StepFor(300ms);
    // The close is 300 ms old here, so its wait has about 900 ms left and must end without the
    // seat it was started for.
    director->DestroyPlayers();
    StepFrames(2);
    ASSERT_EQ(director->GetNumberOfPlayers(), 0);
    // Well past the 1200 ms mark. The point of the test is that the step gets through the end of
    // the wait with no players in the director.
    StepFor(1500ms);
    EXPECT_EQ(socketPeer.Received("B3").size(), 0u);
}

TEST_F(GondelBoosterStepsTest, ACloseAfterAB1TurnedTheBarToThrowSendsNothingTheNextPressThrows) {
    GondelPlayerSuperCubeBoosterGameStep& bar = StartedBarStep(kOverlayBar);
    Ask(bar, true);
    // The bar's record now says throw while the overlay is still open. The press that follows is a
    // close and must act as one, whatever the new type says.
    Deliver(kThrowBar);
    Ask(bar, false);
    FlushClient();
    EXPECT_EQ(socketPeer.Received("B3").size(), 0u);
    EXPECT_EQ(std::count(BoosterCalls().begin(), BoosterCalls().end(), "throw requested"), 0);
    EXPECT_EQ(HandGestures(Client()), kAllGestures);
    StepFor(1400ms);
    EXPECT_FLOAT_EQ(SeatAlpha(Opponent()), 1.0f) << "the close restored the seat";

    // With the overlay shut, the next press opens by the new type and so throws.
    Ask(bar, true);
    FlushClient();
    EXPECT_EQ(socketPeer.Received("B3"), std::vector<std::string>{"B3"});
}

// One pick of a card, told apart by the turn record in place when the answer arrives. The pile may
// light up only for a Gondel turn, while the chosen booster is shown in every case.
struct ChosenCase {
    const char* name;
    // The turn record at the answer: "gondel", "framework" or "none".
    std::string turn;
    // The peer's complete answer to the pick, sent back as it stands.
    std::string reply;
    bool highlighted;
};

TEST_F(GondelBoosterStepsTest,
       AChosenBoosterHighlightsThePileOnlyInAGondelTurnAndIsShownEitherWay) {
    const std::vector<ChosenCase> cases = {
        {"a Gondel turn, playable cards", "gondel", "B2{777,0,1,{LDA,R5,B7|LDA},-1,{}}", true},
        {"a Gondel turn, no playable cards", "gondel", "B2{777,0,1,{LDA,R5,},-1,{}}", true},
        {"a framework turn record", "framework", "B2{777,0,1,{LDA,R5,B7|LDA},-1,{}}", false},
        {"no turn record", "none", "B2{777,0,1,{LDA,R5,B7|LDA},-1,{}}", false},
    };
    std::string reply;
    // Registered once for all cases. The handler reads the string by reference, so each case only
    // has to set its reply before the pick.
    socketPeer.OnCode("B2",
                      [&reply](const std::string&) -> std::vector<std::string> { return {reply}; });
    for (const ChosenCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The pile is shared by the cases. The second leaves it lit and the third expects it dark,
        // so it is switched off first.
        GondelDrawCardHighlightData off;
        pile->HighlightDeck(off, false);
        if (c.turn == "gondel")
            GondelTurnRecord(2, true);
        else if (c.turn == "framework")
            provider->SetCurrentTurnData(
                std::make_shared<StartTurnCommandDTO>(777, 1, 1, FakeMatchScript::kStartMs));
        else
            provider->SetCurrentTurnData(nullptr);
        GondelPlayerSuperCubeBoosterGameStep& bar = StartedBarStep(kOverlayBar);
        reply = c.reply;
        // Log lines add up over the cases, so each one compares with the count before its own
        // pick.
        const std::size_t logged = CountLines("Boosters Chosen -Activated Booster LDA");
        // Raises the bar's own pick event with a card from the client's hand, which makes the step
        // send "B2" with that card.
        Bar(bar).chosen.Invoke(CardOf(Client(), "R5"));
        FlushClient();
        StepFrames(3);
        EXPECT_EQ(socketPeer.Received("B2").back(), "B2{R5}");
        EXPECT_EQ(pile->_highlightObject->ActiveSelf(), c.highlighted);
        EXPECT_FALSE(pile->_arrowIndicator->ActiveSelf()) << "the highlight is never forced";
        std::size_t shown = 0;
        // Compares only the start of each entry, since more text may follow the booster's name.
        // Exactly one match is wanted, also in the cases where the pile stays dark.
        for (const std::string& call : BoosterCalls())
            shown += call.rfind("chosen LDA", 0) == 0 ? 1 : 0;
        EXPECT_EQ(shown, 1u);
        EXPECT_EQ(CountLines("Boosters Chosen -Activated Booster LDA"), logged + 1);
        Drop(bar);
    }
}

// The tutorial request and the bar can come in either order, and two cases end in an error line
// instead of a tutorial.
struct TutorialCase {
    const char* name;
    // "FT" before the first "B1", or after the bar exists.
    bool beforeBar;
    std::string status;
    // The template the step is told to load. A key without a template leads to the "returned as
    // null" line.
    std::string tutorialKey;
    // The step goes before any "B1".
    bool destroyedFirst;
    // The exact number of times the tutorial must appear, so a second showing fails as well.
    std::size_t shown;
    // Null when the case must log no particular error; otherwise the line has to appear exactly
    // once more.
    const char* errorLine;
};

TEST_F(GondelBoosterStepsTest, TheTutorialIsShownOnceThereIsABarOrTheStepsEndSaysItNeverCame) {
    const std::vector<TutorialCase> cases = {
        {"asked before the first B1", true, "FT{777,{1}}", kTutorial, false, 1, nullptr},
        {"asked while the bar is there", false, "FT{777,{1}}", kTutorial, false, 1, nullptr},
        {"not asked for", false, "FT{777,{0}}", kTutorial, false, 0, nullptr},
        {"the step ends before any B1", true, "FT{777,{1}}", kTutorial, true, 0,
         "GondelPlayerSuperCubeBoosterGameStepwaiting for _gettingPresenterCompletionSource.Task "
         "failed, GondelPlayerBoosterGameStep is destroyed"},
        {"no tutorial template", false, "FT{777,{1}}", "GondelBoosterTest/NoSuchTutorial", false, 0,
         "boostersFtueView returned as null"},
    };
    ExpectErrors({"_gettingPresenterCompletionSource.Task failed", "boostersFtueView returned"});
    for (const TutorialCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t errors = c.errorLine != nullptr ? CountLines(c.errorLine) : 0;
        GondelPlayerSuperCubeBoosterGameStep* bar = nullptr;
        if (c.beforeBar) {
            bar = &BarStep();
            // Set before the status is delivered, because the step loads the tutorial through this
            // reference.
            bar->_boostersFtueViewAssetRef = engine::AssetRef<engine::Template>(c.tutorialKey);
            Deliver(c.status);
            StepFrames(3);
            // The request has to wait here: nothing may be shown before there is a bar to show it
            // on.
            EXPECT_TRUE(BoosterCalls().empty()) << "no bar yet";
            if (c.destroyedFirst) {
                // Ends the step while the request still waits, and the step must report that
                // instead of dropping it silently.
                Drop(*bar);
                EXPECT_EQ(CountLines(c.errorLine), errors + 1);
                // Skips the rest of the loop, which would use and drop a step that is already
                // gone.
                continue;
            }
            // The waiting request goes on once this creates the bar; no second "FT" is sent.
            Deliver(kOverlayBar);
            ASSERT_TRUE(PumpUntil([&] { return bar->Presenter() != nullptr; }, 5s));
            StepFrames(2);
        } else {
            // Here the bar exists before the request, so the tutorial needs no wait for it.
            bar = &StartedBarStep(kOverlayBar);
            bar->_boostersFtueViewAssetRef = engine::AssetRef<engine::Template>(c.tutorialKey);
            Deliver(c.status);
            StepFrames(3);
        }
        // The key is part of the compared entry, so showing a different template would not be
        // counted.
        EXPECT_EQ(static_cast<std::size_t>(std::count(BoosterCalls().begin(), BoosterCalls().end(),
                                                      "tutorial " + c.tutorialKey)),
                  c.shown);
        if (c.errorLine != nullptr) {
            EXPECT_EQ(CountLines(c.errorLine), errors + 1);
        }
        Drop(*bar);
    }
}

// One record to rejoin with, and the call the bar must get from it.
struct ReconnectCase {
    const char* name;
    // 1 is the client's seat and 0 the opponent's.
    int32_t playingPosition;
    bool gondelRecord;
    // Reaches the step only through a Gondel record. The framework case sets it to true and still
    // expects "playable false", because its record has no such field.
    bool boosterPlayable;
    std::string barCall;
};

TEST_F(GondelBoosterStepsTest, AReconnectClosesTheOverlayAndGivesBackEveryGesture) {
    const std::vector<ReconnectCase> cases = {
        {"the client's Gondel turn", 1, true, true, "bar reconnect turn client playable true"},
        {"the opponent's Gondel turn", 0, true, false,
         "bar reconnect turn opponent playable false"},
        {"a framework record", 1, false, true, "bar reconnect turn client playable false"},
    };
    for (const ReconnectCase& c : cases) {
        SCOPED_TRACE(c.name);
        GondelPlayerSuperCubeBoosterGameStep& bar = StartedBarStep(kOverlayBar);
        Ask(bar, true);
        ASSERT_EQ(HandGestures(Client()), kClickOnly);
        // Removes the entries left by opening the overlay, so the list below holds the reconnect's
        // calls alone.
        BoosterCalls().clear();
        const ReconnectCommandDTO base(0, 777, UsersData(), 20, 1, 3, 1, 0, c.playingPosition, 15);
        std::shared_ptr<ReconnectCommandDTO> record;
        if (c.gondelRecord) {
            // Both kinds of record start from the same base, so the cases differ in type and flag
            // and not in the other match data.
            auto gondel = std::make_shared<GondelReconnectCommandDTO>(base);
            gondel->IsBoosterPlayable = c.boosterPlayable;
            record = gondel;
        } else {
            record = std::make_shared<ReconnectCommandDTO>(base);
        }
        // No frame is stepped between this call and the checks, so the whole reconnect has to
        // happen inside it.
        const engine::Task<void> reconnect = bar.Reconnect(record);
        EXPECT_TRUE(reconnect.Completed()) << "at once";
        // The order counts: the bar takes the record first, then the overlay shuts, and the
        // selection is cancelled last.
        EXPECT_EQ(BoosterCalls(),
                  (std::vector<std::string>{c.barCall, "overlay shut", "cancel selection"}));
        EXPECT_EQ(HandGestures(Client()), kAllGestures);
        Drop(bar);
    }
}

// One event and what the two button sets do about it. Entries that start with "bar" come from the
// bar, plain "locked" and "available" from the row.
struct LockCase {
    const char* name;
    std::function<void()> raise;
    // The Gondel turn's IsBoosterPlayable; no Gondel turn record when unset.
    std::optional<bool> boosterPlayable;
    // The bar's and the row's calls, sorted.
    std::vector<std::string> calls;
};

TEST_F(GondelBoosterStepsTest, TheBarAndTheRowFollowTheDrawPileCardPlayAndEachOther) {
    GondelPlayerInGameBoosterGameStep& row = RowStepWithRow();
    GondelPlayerSuperCubeBoosterGameStep& bar = StartedBarStep(kOverlayBar);
    // Subscribed again, as a reconnect and a second start do: still once.
    row.SetEventListeners();
    // The lists are compared whole, so a listener added twice would show as "bar locked" or
    // "locked" appearing two times for one event.
    row.SubscribeToLockUnlockEvents();
    bar.SubscribeToLockUnlockEvents();
    bar.InitStep(provider.get());
    // Whatever starts a draw or a card play locks both sets. When play is possible again the row
    // always opens, while the bar also asks the Gondel turn: a false IsBoosterPlayable locks it,
    // and without a Gondel turn it opens. A click in the row locks only the bar. A raised throw
    // locks only the row, because the bar's own lock belongs to the press and not to this event.
    const std::vector<LockCase> cases = {
        {"a draw requested",
         [] { DrawCard::DrawCardRequested().Invoke(); },
         true,
         {"bar locked", "locked"}},
        {"drawing not possible",
         [] { DrawCard::OnSetCanDraw().Invoke(false); },
         true,
         {"bar locked", "locked"}},
        {"drawing possible, the bar playable",
         [] { DrawCard::OnSetCanDraw().Invoke(true); },
         true,
         {"available", "bar available"}},
        {"drawing possible, the bar not playable",
         [] { DrawCard::OnSetCanDraw().Invoke(true); },
         false,
         {"available", "bar locked"}},
        {"a chosen card starts to play",
         [] { PlayCard::StartPlayChosenCard().Invoke(); },
         true,
         {"bar locked", "locked"}},
        {"an in-game booster clicked",
         [] { PlayerInGameBoosterGameStep::OnInGameBoostersPlay().Invoke(); },
         true,
         {"bar locked"}},
        {"card play available, the bar playable",
         [] { PlayCard::PlayCardAvailable().Invoke(); },
         true,
         {"available", "bar available"}},
        {"card play available, the bar not playable",
         [] { PlayCard::PlayCardAvailable().Invoke(); },
         false,
         {"available", "bar locked"}},
        {"card play available, no Gondel turn",
         [] { PlayCard::PlayCardAvailable().Invoke(); },
         std::nullopt,
         {"available", "bar available"}},
        {"the bar throws",
         [] { GondelPlayerSuperCubeBoosterGameStep::OnSuperCubeThrowRequested().Invoke(); },
         true,
         {"locked", "throw requested"}},
    };
    for (const LockCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Tests whether a value is set, not whether it is true: a stored false still makes a
        // Gondel turn record, and only an unset value gives the framework one.
        if (c.boosterPlayable)
            GondelTurnRecord(0, *c.boosterPlayable);
        else
            provider->SetCurrentTurnData(
                std::make_shared<StartTurnCommandDTO>(777, 1, 1, FakeMatchScript::kStartMs));
        // Cleared after the turn record is in place, so only the raised event can add entries.
        BoosterCalls().clear();
        c.raise();
        EXPECT_EQ(SortedCalls(), c.calls);
    }
}

TEST_F(GondelBoosterStepsTest, ABarThrowBeforeAnyB4ChangesNothingTheFirstB4MakesTheRow) {
    GondelPlayerInGameBoosterGameStep& row = RowStep();
    // The row step already listens but has no presenter yet, so there is nothing to lock; only
    // this fixture's own entry appears.
    GondelPlayerSuperCubeBoosterGameStep::OnSuperCubeThrowRequested().Invoke();
    StepFrames(2);
    EXPECT_EQ(BoosterCalls(), std::vector<std::string>{"throw requested"});
    EXPECT_EQ(row.Presenter(), nullptr);

    Deliver(kRowStatus);
    ASSERT_TRUE(PumpUntil([&] { return row.Presenter() != nullptr; }, 5s));
    EXPECT_EQ(BoosterCalls().back(), "shows LD4:2:3,LFR:0:0");
    // The same event again, now with a row present: this time it adds "locked", which shows that
    // the first throw did not end the subscription.
    BoosterCalls().clear();
    GondelPlayerSuperCubeBoosterGameStep::OnSuperCubeThrowRequested().Invoke();
    EXPECT_EQ(SortedCalls(), (std::vector<std::string>{"locked", "throw requested"}));
}

TEST_F(GondelBoosterStepsTest, APressWithoutAMatchRecordOrAGondelClientSeatDoesNothing) {
    // The bar's record says Throw: a press that went on would send "B3".
    GondelPlayerSuperCubeBoosterGameStep& bar = StartedBarStep(kThrowBar);
    // Real seats in every respect but their type, placed like the usual pair with the client at
    // position 1.
    auto& client = engine::GameObject::Create("PlainClient")->AddComponent<PlainSeat>();
    client.client = true;
    client.position = 1;
    auto& opponent = engine::GameObject::Create("PlainOpponent")->AddComponent<PlainSeat>();
    TwoSeatDirector<PlainSeat> plainSeats;
    plainSeats.client = &client;
    plainSeats.opponent = &opponent;
    GameDataProvider plainRecord(&plainSeats, viewDirector, nullptr, hints);
    // The same bar data as in the real match, so the type of the client's seat is what stops the
    // press and not a missing record.
    plainRecord.SetBoosterBarData(provider->BoosterBarData());
    struct Case {
        const char* name;
        IGameDataProvider* record;
    };
    for (const Case& c : {Case{"no match record", nullptr},
                          Case{"a seat that is not a Gondel seat", &plainRecord}}) {
        SCOPED_TRACE(c.name);
        auto& lone = engine::GameObject::Create("LoneBar")
                         ->AddComponent<GondelPlayerSuperCubeBoosterGameStep>();
        // Each case gets a step of its own, started with null or with the record of plain seats.
        lone.InitStep(c.record);
        BoosterCalls().clear();
        // Both directions are tried, since opening and closing take different paths through the
        // step.
        lone.BoostersPlayRequested(true);
        lone.BoostersPlayRequested(false);
        // Longer than the 1200 ms a close waits, so a wait started by mistake would also reach its
        // end within the case.
        StepFor(1500ms);
        FlushClient();
        EXPECT_TRUE(BoosterCalls().empty());
        EXPECT_EQ(socketPeer.Received("B3").size(), 0u);
        Drop(lone);
    }
    // The match's own step still throws.
    Ask(bar, true);
    FlushClient();
    // The counterpart to the empty results above: the peer does hear a "B3" when one is sent, and
    // it has received just this one in the whole test.
    EXPECT_EQ(socketPeer.Received("B3"), std::vector<std::string>{"B3"});
}

TEST_F(GondelBoosterStepsTest, CancelWaitForEventCancelsItsSourceFiveSecondsOfGameTimeLater) {
    // Shared ownership lets the test look at the source after the wait has cancelled it.
    auto source = std::make_shared<engine::CancellationTokenSource>();
    const engine::Task<void> wait =
        GondelPlayerSuperCubeBoosterGameStep::CancelWaitForEvent(source);
    // 4950 ms and then 5050 ms enclose the five seconds, so a delay more than 50 ms off in either
    // direction fails.
    StepFor(4950ms);
    EXPECT_FALSE(source->IsCancellationRequested());
    StepFor(100ms);
    EXPECT_TRUE(source->IsCancellationRequested());
    EXPECT_TRUE(wait.Completed());
}

}  // namespace
