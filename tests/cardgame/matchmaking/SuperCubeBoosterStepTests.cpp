/*
 * Drives the super cube booster step through message exchanges: a test delivers frames such as
 * "B1{...}", steps frames, and compares the texts that the recording bar leaves in the shared
 * BoosterCalls() list. StepWithBar brings a step to the point where it has a bar and an empty call
 * list. Choose and PlayChosen then act for the player and the game, with the server's answer set
 * beforehand in b2Answer or b3Answer. Events and hooks are reached through static accessors and
 * outlive a step, so the loops destroy their step and call ForgetTheMatch between cases, and
 * TearDown clears two of the hooks.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "cardgame/boosters/BoosterStepsFixture.h"
#include "cardgame/matchmaking/MatchmakingStep.h"
#include "engine/core/Destroy.h"

namespace {

using namespace std::chrono_literals;

class SuperCubeBoosterStepTest : public BoosterStepsFixture {
protected:
    void TearDown() override {
        // A lambda left in either hook would still be there for the next test. One test's hook
        // captures a local bool by reference, which is gone once that test returns.
        MatchmakingStep::SelectedPreGameBoosters() = nullptr;
        PlayerSuperCubeBoosterGameStep::HasPreGameController() = nullptr;
        BoosterStepsFixture::TearDown();
    }

    // The step with its bar, made by a "B1" and the start.
    TestSuperCubeStep& StepWithBar() {
        TestSuperCubeStep& made = SuperCubeStep();
        // The status comes before the start, so the bar already exists when StartStep runs; the
        // count of one object then shows that the start added no second bar.
        Deliver(kBarStatus);
        StepFrames(3);
        Finish(made.StartStep(provider.get()));
        EXPECT_EQ(ObjectsUnderContainer(), 1);
        // Drops the calls made while the bar was set up, so a test compares only what its own
        // actions cause.
        BoosterCalls().clear();
        return made;
    }
    // Needs a step that already has its bar, as StepWithBar ensures: the cast gives null for a
    // missing presenter, and the result is dereferenced at once.
    RecordingBoosterBar& Bar(TestSuperCubeStep& step) {
        return *dynamic_cast<RecordingBoosterBar*>(step.Presenter());
    }
    // The player picks card in the bar's overlay.
    void Choose(TestSuperCubeStep& step, const std::string& card) {
        // The event gets a pointer to the card, so MakeCard has to return a reference to a card
        // that stays alive, not a temporary.
        Bar(step).chosen.Invoke(&MakeCard(card));
        FlushClient();
        StepFrames(3);
    }
    // The game plays the chosen booster card.
    void PlayChosen(TestSuperCubeStep& step) {
        // Frees the game queue first, so that a lock left by an earlier message is no longer in
        // force when the reply to this command comes in.
        ReleaseGameQueue();
        step.CallPlayCardBoosterCommand(Client());
        FlushClient();
        StepFrames(3);
    }
};

TEST_F(SuperCubeBoosterStepTest, ABarStatusBeforeTheStartMakesTheBarAndLaterOnesOnlyUpdateIt) {
    TestSuperCubeStep& step = SuperCubeStep();
    Deliver(kBarStatus);
    StepFrames(3);
    EXPECT_EQ(ObjectsUnderContainer(), 1) << "made before the start";
    // A live status that makes the bar records the stage twice. A bar made by the start from the
    // stored status records it once, as the timeout test below shows.
    EXPECT_EQ(BoosterCalls(),
              (std::vector<std::string>{"bar set up", "bar data stage 2", "bar data stage 2"}));
    EXPECT_TRUE(step.PresenterAttached().Completed());

    Finish(step.StartStep(provider.get()));
    // The fourth value is the number of stages and the fifth the current one, so this moves the
    // bar to stage 3 of 3. It must show as new data, with no second "bar set up".
    Deliver("B1{777,1,40,3,3,1,LDA,2,3600,1,100,{}}");
    StepFrames(3);
    EXPECT_EQ(ObjectsUnderContainer(), 1);
    EXPECT_EQ(step.lockSubscriptions, 1);
    EXPECT_EQ(BoosterCalls().back(), "bar data stage 3");
    EXPECT_EQ(Calls("bar set up"), 1u);
}

TEST_F(SuperCubeBoosterStepTest, NoContainerWithinFiveSecondsOfRealTimeLeavesTheStartToTryAgain) {
    ExpectErrors({"Timeout waiting for ViewDirector.GetBoostersRect to be available"});
    HideBoostersContainer();
    TestSuperCubeStep& step = SuperCubeStep();
    Deliver(kBarStatus);
    // 4.9 seconds stay just under the limit of five; the next 300 ms bring the total to 5.2
    // seconds, so the error line has to appear between the two counts.
    StepFor(4900ms);
    EXPECT_EQ(CountLines("Timeout waiting for ViewDirector.GetBoostersRect"), 0u);
    StepFor(300ms);
    EXPECT_EQ(CountLines("Timeout waiting for ViewDirector.GetBoostersRect to be available"), 1u);
    EXPECT_EQ(step.Presenter(), nullptr);

    // No new "B1" is delivered from here on. The timed-out wait must neither lose the status that
    // came before it nor keep a later start from making the bar.
    ShowBoostersContainer();
    Finish(step.StartStep(provider.get()));
    EXPECT_EQ(ObjectsUnderContainer(), 1);
    EXPECT_EQ(BoosterCalls(), (std::vector<std::string>{"bar set up", "bar data stage 2"}))
        << "the stored status";
}

TEST_F(SuperCubeBoosterStepTest, AReconnectingStartMakesNothing) {
    TestSuperCubeStep& step = SuperCubeStep();
    provider->SetBoosterBarData(nullptr);
    // The flag has to be set before StartStep, which is then expected neither to subscribe to the
    // lock nor to put an object under the container.
    step.SetReconnecting(true);
    Finish(step.StartStep(provider.get()));
    EXPECT_EQ(step.lockSubscriptions, 0);
    EXPECT_EQ(ObjectsUnderContainer(), 0);
}

// One answer to a chosen card: reply is the frame the server sends back, calls the complete list
// of bar calls it must cause, and playable the hands that PlayableBoosterReceived must carry,
// empty where that event must not fire.
struct ChoiceCase {
    const char* name;
    std::string reply;
    std::vector<std::string> calls;
    std::vector<std::string> playable;
};

TEST_F(SuperCubeBoosterStepTest, AChosenCardIsAskedForAndItsOneReplyShowsItWithTheBalances) {
    const int64_t gems = 40;
    const std::vector<ChoiceCase> cases = {
        {"with playable cards",
         "B2{777,0,1,{LDA,R5,B7|LDA},-1,{}}",
         {"chosen LDA gems 40"},
         {"B7|LDA"}},
        {"with goods",
         "B2{777,0,1,{LDA,R5,B7|LDA},-1,{{G,120}}}",
         {"chosen LDA gems 120"},
         {"B7|LDA"}},
        {"without playable cards", "B2{777,0,1,{LDA,R5,},-1,{}}", {"chosen LDA gems 40"}, {}},
        {"refused", "B2{777,4,1,{LDA,R5,B7|LDA},-1,{{G,120}}}", {"cancel selection"}, {}},
    };
    ExpectErrors({"activate booster invalid move"});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set again in each pass, because the goods {G,120} of one case count as the new balance:
        // that case expects "gems 120", while the one after it expects 40 again.
        QO::M().User()->SetBalance("G", gems);
        TestSuperCubeStep& step = StepWithBar();
        std::vector<std::string> playable;
        // Lives for one pass only, like the vector its lambda captures by reference.
        engine::ScopedSubscription received =
            PlayerSuperCubeBoosterGameStep::PlayableBoosterReceived().AddScoped(
                [&](GondelHand hand) { playable.push_back(hand.ToString()); });
        // Has to be in place before Choose, which sends the request and steps the frames in which
        // the answer arrives.
        b2Answer = c.reply;
        // Requests of earlier cases may still be in the log, so the check is that it grows by one.
        const std::size_t sent = Received("B2").size();
        Choose(step, "R5");
        ASSERT_EQ(Received("B2").size(), sent + 1);
        EXPECT_EQ(Received("B2").back(), "B2{R5}");
        EXPECT_EQ(BoosterCalls(), c.calls);
        EXPECT_EQ(playable, c.playable);

        // One reply answers one request.
        Deliver(c.reply);
        StepFrames(2);
        EXPECT_EQ(BoosterCalls(), c.calls);
        DeliverGame(kEndOfGame);
        engine::Destroy(&step.GameObject());
        StepFrames(2);
        // The next case is a match of its own.
        ForgetTheMatch();
    }
}

TEST_F(SuperCubeBoosterStepTest, AReplyAfterTheStepIsGoneFindsNoHandler) {
    TestSuperCubeStep& step = StepWithBar();
    // A "B1" does not answer the "B2" request, so the request is still open when the step is
    // destroyed and the real reply comes later.
    b2Answer = kBarStatus;  // the server has not answered yet
    Choose(step, "R5");
    engine::Destroy(&step.GameObject());
    StepFrames(2);
    Deliver("B2{777,0,1,{LDA,R5,B7|LDA},-1,{}}");
    StepFrames(2);
    // A handler that outlived the step could show itself in two ways: by running and recording the
    // card, or by throwing, which would log the exception line.
    EXPECT_EQ(Calls("chosen LDA gems 40"), 0u);
    EXPECT_EQ(CountLines("Exception when invoking Action"), 0u);
}

// cardPlayOpen tells whether BaseCardPresenter::OnCardPlayed has a subscriber while the reply is
// handled; calls is the full, ordered list expected.
struct PlayReplyCase {
    const char* name;
    std::string reply;
    bool cardPlayOpen;
    std::vector<std::string> calls;
};

TEST_F(SuperCubeBoosterStepTest, ThePlayReplyThrowsTheClientsCardOrHidesOneInTheOpponentsHand) {
    // After the game id come status and position: position 1 is the client here and 0 the
    // opponent, and status 4 is a refusal. Locking the bar and disabling the deck come first in
    // all four cases; only what follows differs.
    const std::vector<PlayReplyCase> cases = {
        {"the client, card play open",
         "B3{777,0,1,{LDA,,},-1,{}}",
         true,
         {"bar locked", "client deck disabled", "throw LDA"}},
        {"the client, card play closed",
         "B3{777,0,1,{LDA,,},-1,{}}",
         false,
         {"bar locked", "client deck disabled", "super cube play false", "throw LDA"}},
        {"the opponent",
         "B3{777,0,0,{LDA,,},-1,{}}",
         true,
         {"bar locked", "client deck disabled", "opponent receives ''"}},
        {"the client, refused",
         "B3{777,4,1,{LDA,,},-1,{}}",
         true,
         {"bar locked", "client deck disabled", "cancel selection"}},
    };
    ExpectErrors({"activate booster invalid move"});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestSuperCubeStep& step = StepWithBar();
        // Writes into the same list as the bar, so that the order of this event among the bar's
        // calls is compared too.
        engine::ScopedSubscription superCube =
            PlayerSuperCubeBoosterGameStep::OnSuperCubePlay().AddScoped([](bool play) {
                BoosterCalls().push_back(std::string("super cube play ") +
                                         (play ? "true" : "false"));
            });
        // Declared outside the if so that the subscription lasts to the end of the pass. The empty
        // lambda is enough: with no subscriber, the client's play also announces "super cube play
        // false" before the throw.
        engine::ScopedSubscription open;
        if (c.cardPlayOpen)
            open = BaseCardPresenter::OnCardPlayed().AddScoped([](BaseCardPresenter*) {});
        b3Answer = c.reply;
        const std::size_t released = Released("RequestBoosterPlayV2FromServer");
        PlayChosen(step);
        EXPECT_EQ(Received("B3").back(), "B3");
        EXPECT_EQ(BoosterCalls(), c.calls);
        // One release is due for every outcome, the refused one included; without it, later
        // messages of the game queue would be left waiting.
        EXPECT_EQ(Released("RequestBoosterPlayV2FromServer"), released + 1);
        DeliverGame(kEndOfGame);
        engine::Destroy(&step.GameObject());
        StepFrames(2);
        // The next case is a match of its own.
        ForgetTheMatch();
    }
}

TEST_F(SuperCubeBoosterStepTest, TheOpponentsPlayReleasesTheQueueOneFrameLater) {
    StepWithBar();
    ReleaseGameQueue();
    // Sent directly and pumped only until the opponent's text appears, so that the test stops
    // while the release is still due. The single Step below must then bring it.
    socketPeer.Send("B3{777,0,0,{LDA,,},-1,{}}");
    ASSERT_TRUE(PumpUntil([&] { return Calls("opponent receives ''") == 1; }, 5s));
    EXPECT_EQ(Released("RequestBoosterPlayV2FromServer"), 0u);
    Step();
    EXPECT_EQ(Released("RequestBoosterPlayV2FromServer"), 1u);
}

TEST_F(SuperCubeBoosterStepTest, TurnStartsLockTheButtonAndTheEndOfTheGameClearsTheBar) {
    TestSuperCubeStep& step = StepWithBar();
    DeliverGame(kClientTurn);
    DeliverGame(kOpponentTurn);
    // One lock for each turn start, whether the turn is the client's or the opponent's.
    EXPECT_EQ(BoosterCalls(), (std::vector<std::string>{"bar locked", "bar locked"}));

    DeliverGame(kEndOfGame);
    EXPECT_EQ(BoosterCalls().back(), "bar clear");
    // Cleared so that the last check covers only what comes after the end of the game: neither a
    // turn start nor a fresh status may record a call.
    BoosterCalls().clear();
    DeliverGame(kClientTurn);
    Deliver(kBarStatus);
    StepFrames(2);
    EXPECT_TRUE(BoosterCalls().empty()) << "nothing brings the bar back in this match";
    (void)step;
}

TEST_F(SuperCubeBoosterStepTest, TheOverlayRequestReachesTheGameAndAReconnectCancelsTheSelection) {
    TestSuperCubeStep& step = StepWithBar();
    std::vector<bool> overlay;
    engine::ScopedSubscription opened =
        PlayerSuperCubeBoosterGameStep::OnBoostersOverlayOpenedClosed().AddScoped(
            [&](bool open) { overlay.push_back(open); });
    Bar(step).overlay.Invoke(true);
    Bar(step).overlay.Invoke(false);
    EXPECT_EQ(overlay, (std::vector<bool>{true, false}));

    Finish(step.Reconnect(nullptr));
    // The start accounts for one subscription and Reconnect for the second.
    EXPECT_EQ(step.lockSubscriptions, 2);
    // The whole list is compared, so this also shows that opening and closing the overlay recorded
    // no call on the bar.
    EXPECT_EQ(BoosterCalls(), std::vector<std::string>{"cancel selection"});
}

TEST_F(SuperCubeBoosterStepTest, PreGameSymbolsAreKeptOnlyWithAPreGameController) {
    ExpectErrors({"PreGameBooster command arrived but PreGameController is null"});
    SuperCubeStep();
    Deliver("BA{777,{{5,AB},{7,CD}}}");
    EXPECT_TRUE(provider->CommandBoostersSelectedSymbol().empty()) << "no hook: no controller";
    EXPECT_EQ(CountLines("PreGameBooster command arrived but PreGameController is null"), 1u);

    // The find-game hook says nothing about the controller.
    MatchmakingStep::SelectedPreGameBoosters() = [] { return std::vector<int32_t>{}; };
    // Captured by reference, so the same hook answers false for the second delivery and true for
    // the third.
    bool controller = false;
    PlayerSuperCubeBoosterGameStep::HasPreGameController() = [&] { return controller; };
    Deliver("BA{777,{{5,AB},{7,CD}}}");
    EXPECT_TRUE(provider->CommandBoostersSelectedSymbol().empty());
    EXPECT_EQ(CountLines("PreGameBooster command arrived but PreGameController is null"), 2u);

    controller = true;
    Deliver("BA{777,{{5,AB},{7,CD}}}");
    // Only the second value of each pair is kept, in the order of the message: {5,AB},{7,CD} gives
    // AB, CD.
    EXPECT_EQ(provider->CommandBoostersSelectedSymbol(), (std::vector<std::string>{"AB", "CD"}));
    // The log is not cleared in between, so the count runs on: 1 without a hook, 2 with a hook
    // that answers false, and still 2 once it answers true.
    EXPECT_EQ(CountLines("PreGameBooster command arrived but PreGameController is null"), 2u);
}

}  // namespace
