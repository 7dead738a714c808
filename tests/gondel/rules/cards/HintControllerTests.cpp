// The Gondel hints on a test table against the loopback peer: which hints a
// state calls for and in what order, the re-evaluation after commands, the
// ways hints stop, and the controller's end.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cardgame/records/BoostersInGameStatusCommandDTO.h"
#include "cardgame/records/InGameBoosterData.h"
#include "engine/core/Destroy.h"
#include "gondel/rules/cards/GondelConsumeCard.h"
#include "gondel/rules/messages/HintMatchFixture.h"

namespace {

using Lines = std::vector<std::string>;

// Booster states as the numbers SendBoosters takes, LD4 first and LKP second. In the cases below a
// locked or hidden booster gets no hint line.
constexpr int kHide = 0;
constexpr int kActive = 2;
constexpr int kLocked = 1;

// Both texts are compared as whole trail entries, so a new wording in the controller's log has to
// be made here as well.
const char* const kDrawHint = "Triggering Draw Hint Animation";
const char* const kDrawCancelled = "Draw hint animation was cancelled";

// One analysed state on the player's turn and what ShowHint does with it.
struct HintCase {
    const char* name;
    int opponentCards;
    int clientCards;
    const char* playable;
    int plusFour;
    int king;
    bool lastPlayWasPlusTwo;
    // The trail until the hints settle (the draw hint waits for ever).
    Lines trail;
    // Whether ShowHint finished on its own, and then its result.
    bool finishes;
    bool result;
    // Whether the hint source is live afterwards.
    bool live;
};

class HintStateTest : public HintMatchFixture, public ::testing::WithParamInterface<HintCase> {};

// Builds the state, runs ShowHint for two seconds and then takes one of two paths. If the draw
// hint still waits, the test stops it and expects the task to end with true. If ShowHint finished
// but left its source live, one more command checks that the hints do not start a second time.
TEST_P(HintStateTest, ShowsTheHintsTheStateCallsFor) {
    const HintCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Hands(c.opponentCards, c.clientCards));
    // The plus two goes out before the turn so that it is the last play when ShowHint looks at the
    // state. With nothing playable and LD4 active, it makes ShowHint finish after the LD4 hint
    // instead of going on to the draw hint.
    if (c.lastPlayWasPlusTwo)
        SendGame(OpponentPlayed("YD2"));
    // The turn arrives before the booster step listens: nothing re-evaluates.
    SendGame(TurnOf(1, c.playable));
    BoosterStep();
    ASSERT_NO_FATAL_FAILURE(SendBoosters(c.plusFour, c.king));
    // Drops the lines of the setup, so the trail begins with what ShowHint itself logs.
    Logs().Clear();

    engine::Task<bool> shown = hints->ShowHint();
    // Two seconds leave room for both loops of a booster hint, whose "done" lines are part of the
    // expected trails.
    StepFor(engine::Seconds(2));
    EXPECT_EQ(Trail(), c.trail);
    EXPECT_EQ(shown.Completed(), c.finishes);
    if (c.finishes) {
        EXPECT_EQ(shown.Result(), c.result);
    }
    EXPECT_EQ(hints->AreHintsRunning(), c.live);
    // The draw hint has no end of its own, so it takes the stop and a step before the task
    // completes. Being cancelled does not count as failure: the result is still true, and the
    // cancel line comes last.
    if (!c.finishes) {
        hints->StopAllHints();
        Step();
        ASSERT_TRUE(shown.Completed());
        EXPECT_TRUE(shown.Result());
        EXPECT_EQ(Trail().back(), kDrawCancelled);
    }
    if (c.live && c.finishes) {
        // A live source keeps the next state-changing command from starting
        // the hints again.
        Logs().Clear();
        SendGame(OpponentPlayed("G9"));
        StepFor(engine::Seconds(2));
        EXPECT_EQ(Trail(), (Lines{"Re-evaluating hints after command: S1"}));
    }
}

// Shared by the two cases in which the LD4 hint is shown and ShowHint then finishes by itself,
// without a draw hint.
const Lines kPlusFourTwice = {"Triggering LD4 Hint Animation for 2 loops", "panel: hint LD4 x2",
                              "panel: done LD4"};

// The rows show how the state picks the hints. With both boosters active and nothing to play, LKP
// starts before LD4, neither waits for the other, and the draw hint follows once both are done. A
// last card narrows this: the client's leaves LKP alone, the opponent's leaves LD4 alone. The
// opponent's last card also calls for LD4 when the client can play, and gives a true result even
// if LD4 is locked and nothing is shown.
INSTANTIATE_TEST_SUITE_P(
    States, HintStateTest,
    ::testing::Values(
        HintCase{"OpponentOnLastCardPlusFourActive", 1, 2, "R5|B7", kActive, kHide, false,
                 kPlusFourTwice, true, true, true},
        HintCase{"OpponentOnLastCardWithoutPlusFour",
                 1,
                 2,
                 "R5|B7",
                 kLocked,
                 kActive,
                 false,
                 {},
                 true,
                 true,
                 true},
        HintCase{"CanPlay", 2, 2, "R5", kActive, kActive, false, {}, true, false, false},
        HintCase{"CannotPlayBothBoosters",
                 2,
                 2,
                 "",
                 kActive,
                 kActive,
                 false,
                 {"Triggering LKP Hint Animation for 2 loops", "panel: hint LKP x2",
                  "Triggering LD4 Hint Animation for 2 loops", "panel: hint LD4 x2",
                  "panel: done LKP", "panel: done LD4", kDrawHint},
                 false,
                 true,
                 true},
        HintCase{"CannotPlayAfterAPlusTwo", 2, 2, "", kActive, kHide, true, kPlusFourTwice, true,
                 true, true},
        HintCase{
            "CannotPlayNoBooster", 2, 2, "", kLocked, kHide, false, {kDrawHint}, false, true, true},
        HintCase{"PlayerOnLastCardKingActive",
                 2,
                 1,
                 "",
                 kActive,
                 kActive,
                 false,
                 {"Triggering LKP Hint Animation for 2 loops", "panel: hint LKP x2",
                  "panel: done LKP", kDrawHint},
                 false,
                 true,
                 true},
        HintCase{"OpponentOnLastCardCannotPlay",
                 1,
                 2,
                 "",
                 kActive,
                 kActive,
                 false,
                 {"Triggering LD4 Hint Animation for 2 loops", "panel: hint LD4 x2",
                  "panel: done LD4", kDrawHint},
                 false,
                 true,
                 true}),
    [](const ::testing::TestParamInfo<HintCase>& info) { return std::string(info.param.name); });

class HintControllerTest : public HintMatchFixture {
protected:
    // The client's turn with nothing to play and no booster shown: the draw
    // hint is all the state calls for.
    void NothingToPlay() {
        // Two cards each keep both seats off their last card, which would call for other hints.
        ASSERT_NO_FATAL_FAILURE(Hands(2, 2));
        SendGame(TurnOf(1, ""));
        BoosterStep();
        ASSERT_NO_FATAL_FAILURE(SendBoosters(kHide, kHide));
        Logs().Clear();
    }
    // Compares whole lines, so a longer line that merely contains the text is not counted.
    std::size_t Count(const std::string& line) {
        std::size_t n = 0;
        for (const std::string& text : Trail())
            n += text == line ? 1 : 0;
        return n;
    }
};

// The test never calls ShowHint: the click alone has to bring the hints back. Comparing the full
// trail also proves that they start once, since a second start would add a second set of lines.
TEST_F(HintControllerTest, TheBoosterStepRegistersAndItsClickRestartsTheHintsOnce) {
    ASSERT_NO_FATAL_FAILURE(Hands(2, 2));
    SendGame(TurnOf(1, ""));
    BoosterStep();
    EXPECT_EQ(CountLines("PlayerInGameBoosterGameStep: Successfully registered with "
                         "GondelHintController"),
              1u);
    EXPECT_EQ(hints->BoosterGameStep(), boosters);
    ASSERT_NO_FATAL_FAILURE(SendBoosters(kActive, kHide));
    Logs().Clear();

    auto booster = std::make_shared<InGameBoosterData>();
    booster->Card = "LD4";
    boosters->HandleInGameBoosterClicked(booster);
    StepFor(engine::Seconds(2));
    EXPECT_EQ(Trail(), (Lines{"Restarting hints after booster click interruption",
                              "Triggering LD4 Hint Animation for 2 loops", "panel: hint LD4 x2",
                              "panel: done LD4", kDrawHint}));
    // The restarted draw hint still waits here, so it is ended before the fixture is torn down.
    hints->StopAllHints();
    Step();
}

TEST_F(HintControllerTest, WithoutABoosterStepTheErrorLineAndStillTheDrawHint) {
    // The error is announced up front, because an Error line that no test expects fails the run.
    ExpectErrors({"booster game step reference is null"});
    ASSERT_NO_FATAL_FAILURE(Hands(2, 2));
    SendGame(TurnOf(1, ""));
    // The booster list arrives, but no booster step registered.
    std::unique_ptr<Recorder> status = Record(InGameBoosterStatusCommand::OnCommandReceived());
    // The recorder has to be listening before the frame arrives, as the record is read back from
    // it below.
    Deliver(BoosterStatus(kActive, kHide));
    auto record = status->Last<BoostersInGameStatusCommandDTO>();
    ASSERT_NE(record, nullptr);
    // The test puts the list into the provider itself. The controller therefore finds LD4 active
    // and tries its hint, and fails only at the absent step.
    provider->SetInGameBoostersData(record->InGameBoostersData);
    Logs().Clear();

    engine::Task<bool> shown = hints->ShowHint();
    StepFor(engine::Seconds(1));
    EXPECT_EQ(Trail(),
              (Lines{"Cannot trigger LD4 hint animation - booster game step reference is null",
                     kDrawHint}));
    EXPECT_EQ(Logs().Count(engine::LogType::Error), 1u);
    // The arrow on the pile shows that the draw hint really runs after the failed booster hint,
    // and is not just logged.
    EXPECT_TRUE(pile->_arrowIndicator->ActiveSelf());
    hints->StopAllHints();
    Step();
    EXPECT_TRUE(shown.Completed());
}

// The state still calls for a hint, so the result is true, but with no pile to point at ShowHint
// completes instead of waiting.
TEST_F(HintControllerTest, WithoutADrawPileNoDrawHintAndNoLine) {
    UseRecord(nullptr);
    ASSERT_NO_FATAL_FAILURE(NothingToPlay());
    engine::Task<bool> shown = hints->ShowHint();
    StepFor(engine::Seconds(1));
    ASSERT_TRUE(shown.Completed());
    EXPECT_TRUE(shown.Result());
    EXPECT_EQ(Trail(), Lines{});
}

// A command's queue and code, and whether it re-evaluates.
struct CommandCase {
    QueueTypes queue;
    const char* code;
    bool reevaluates;
};

// Raises the executed event by hand for each row, so the match state stays the same and the queue
// and code alone decide. S1 and G3 count on the Game queue and are ignored on another one.
TEST_F(HintControllerTest, OnlyTheGameQueuesStateChangingCommandsReEvaluate) {
    ASSERT_NO_FATAL_FAILURE(NothingToPlay());
    const std::vector<CommandCase> cases = {
        {QueueTypes::Game, "S1", true},   {QueueTypes::Game, "G3", true},
        {QueueTypes::Game, "S3", true},   {QueueTypes::Game, "S2", true},
        {QueueTypes::Game, "G8", true},   {QueueTypes::Game, "G5", false},
        {QueueTypes::Game, "B4", false},  {QueueTypes::Game, "S4", false},
        {QueueTypes::Other, "S1", false}, {QueueTypes::None, "G3", false},
    };
    for (const CommandCase& c : cases) {
        SCOPED_TRACE(c.code);
        Logs().Clear();
        Manager().OnCommandExecuted.Invoke(c.queue, c.code);
        StepFrames(2);
        const Lines expected =
            c.reevaluates
                ? Lines{std::string("Re-evaluating hints after command: ") + c.code,
                        "Starting hints due to game state change after command completion",
                        kDrawHint}
                : Lines{};
        EXPECT_EQ(Trail(), expected);
        // A live source would keep the next row from starting its hints, so each row ends by
        // stopping them. The cancel line this logs is cleared at the top of the next round.
        hints->StopAllHints();
        StepFrames(2);
    }
}

TEST_F(HintControllerTest, ATurnThatCanPlayStopsTheRunningHints) {
    ASSERT_NO_FATAL_FAILURE(NothingToPlay());
    engine::Task<bool> shown = hints->ShowHint();
    StepFrames(3);
    ASSERT_TRUE(hints->AreHintsRunning());
    // With R5 playable the state no longer calls for a hint. The G3 that brings the turn is itself
    // the command that triggers the re-evaluation, so no call from the test is needed.
    SendGame(TurnOf(1, "R5"));
    StepFrames(2);
    EXPECT_EQ(Trail(), (Lines{kDrawHint, "Re-evaluating hints after command: G3",
                              "Stopping hints due to game state change after command completion",
                              "Stopping all hint animations due to card action", kDrawCancelled}));
    EXPECT_FALSE(hints->AreHintsRunning());
    ASSERT_TRUE(shown.Completed());
    // Nothing to stop now: ShowHint in that state returns false quietly.
    Logs().Clear();
    engine::Task<bool> again = hints->ShowHint();
    ASSERT_TRUE(again.Completed());
    EXPECT_FALSE(again.Result());
    EXPECT_EQ(Trail(), Lines{});
}

// Each ShowHint call waits on a draw hint of its own, hence two cancel lines. The absent "Stopping
// all" line shows that the end of the game does not go through the stop used for card actions.
TEST_F(HintControllerTest, TheEndOfTheGameCancelsTheWaitingDrawHint) {
    ASSERT_NO_FATAL_FAILURE(NothingToPlay());
    engine::Task<bool> first = hints->ShowHint();
    engine::Task<bool> second = hints->ShowHint();
    StepFrames(3);
    SendGame(kEndOfGame);
    StepFrames(2);
    EXPECT_TRUE(first.Completed());
    EXPECT_TRUE(second.Completed());
    EXPECT_EQ(Count(kDrawCancelled), 2u);
    EXPECT_EQ(Count("Stopping all hint animations due to card action"), 0u);
    EXPECT_FALSE(hints->AreHintsRunning());
}

TEST_F(HintControllerTest, OnTheOpponentsTurnOnlyTheNamedLines) {
    ASSERT_NO_FATAL_FAILURE(Hands(2, 2));
    BoosterStep();
    ASSERT_NO_FATAL_FAILURE(SendBoosters(kActive, kActive));
    // Here the turn arrives after the booster step, the reverse of HintStateTest, so it is
    // re-evaluated and its G3 line opens the trail. Position 0 is the opponent's seat.
    SendGame(TurnOf(0, ""));
    engine::Task<bool> shown = hints->ShowHint();
    hints->RestartHintsAfterBoosterClick();
    StepFor(engine::Seconds(2));
    ASSERT_TRUE(shown.Completed());
    EXPECT_FALSE(shown.Result());
    EXPECT_EQ(Trail(), (Lines{"Re-evaluating hints after command: G3",
                              "Not showing hints - it's not the player's turn",
                              "Not restarting hints - it's not the player's turn"}));
    EXPECT_FALSE(hints->AreHintsRunning());
}

// Cancelling the token ends the first call's draw hint and leaves the second waiting, so the
// controller still reports running hints until StopAllHints ends that one too.
TEST_F(HintControllerTest, ACallersTokenStopsOnlyItsOwnHints) {
    ASSERT_NO_FATAL_FAILURE(NothingToPlay());
    engine::CancellationTokenSource turn;
    engine::Task<bool> mine = hints->ShowHint(turn.Token());
    engine::Task<bool> other = hints->ShowHint();
    StepFrames(3);
    turn.Cancel();
    StepFrames(2);
    EXPECT_TRUE(mine.Completed());
    EXPECT_FALSE(other.Completed());
    EXPECT_EQ(Count(kDrawCancelled), 1u);
    EXPECT_TRUE(hints->AreHintsRunning());
    hints->StopAllHints();
    StepFrames(2);
    EXPECT_TRUE(other.Completed());
}

TEST_F(HintControllerTest, ACommandAfterTheControllerWentReachesNothing) {
    ASSERT_NO_FATAL_FAILURE(NothingToPlay());
    engine::Task<bool> shown = hints->ShowHint();
    StepFrames(3);
    // The frames after the destroy let it take effect and let the waiting task end before the
    // result is checked.
    engine::Destroy(&hints->GameObject());
    StepFrames(2);
    // Its draw hint ended with it.
    EXPECT_TRUE(shown.Completed());
    Logs().Clear();
    // Tries a real turn, a hand-raised event and the end of the game. A listener left behind by
    // the destroyed controller would add a line to the trail.
    SendGame(TurnOf(1, ""));
    Manager().OnCommandExecuted.Invoke(QueueTypes::Game, "S1");
    SendGame(kEndOfGame);
    StepFrames(2);
    EXPECT_EQ(Trail(), Lines{});
}

}  // namespace
