// The Gondel end-game step over the shipped end-game screens: which phases
// each result plays and in which order, the level-up phase's place, phases
// inserted mid-pass, skips and returns from the background; what the step
// reports (the in-app-message request to the fake game server, analytics,
// games stats), which screen it shows, and what it leaves out while
// reconnecting, without a round or offline. Then the declaration phases,
// the unique-levels phase and the summary phases.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "GondelEndGameStepFixture.h"
#include "cardgame/messages/ReconnectCommand.h"
#include "engine/storage/Prefs.h"
#include "gondel/flow/endgame/EndGamePointsSummaryPhase.h"
#include "gondel/flow/endgame/EndGameRewardSummaryPhase.h"
#include "gondel/flow/endgame/GondelEndGameDeclarationPhase.h"
#include "gondel/flow/endgame/GondelUniqueLevelsPhase.h"
#include "gondel/flow/endgame/UniqueLevelController.h"
#include "platform/locator/QuarloModels.h"
#include "platform/user/QuarloPlatformUserModel.h"

namespace {

using R = EndGameResultType;
using Lines = std::vector<std::string>;

// Tie has an empty list, while results such as Resigned have no entry at all; the tests expect no
// phase from either. The phase counts of three, one and zero give the level-up rule its different
// cases.
const std::map<R, std::vector<std::string>> kLists{
    {R::Win, {"A", "B", "C"}}, {R::Lose, {"D"}}, {R::Tie, {}}};
// L is in none of the lists, so it plays only as the level-up phase or after an insert.
const std::vector<std::string> kNames{"A", "B", "C", "D", "L"};

// The lines of phases played strictly one after another: {"A", "B"} gives start A, end A, start B,
// end B. Overlapping phases would not match.
Lines PlayedLines(const std::vector<std::string>& names) {
    Lines lines;
    for (const std::string& name : names) {
        lines.push_back("start " + name);
        lines.push_back("end " + name);
    }
    return lines;
}

// One match's end: its "G5", whether "F2" says level-up, whether the step
// has a level-up phase, and the phases played.
struct ResultCase {
    const char* name;
    std::string frame;
    bool levelUp;
    // When false the step has no level-up phase, and a level-up then costs a warning instead of a
    // phase.
    bool levelUpPhase;
    R result;
    // Empty when the result has nothing to play; the checks on the shrunken list and the warning
    // look at this too.
    std::vector<std::string> played;
};

class GondelEndGameResultTest : public GondelEndGameStepFixture,
                                public ::testing::WithParamInterface<ResultCase> {};

// Runs the step to its end and compares the phase log with the expected order. The level-up phase
// goes in just before the last phase: A, B, C becomes A, B, L, C and D alone becomes L, D. An
// empty list stays empty.
TEST_P(GondelEndGameResultTest, TheResultPlaysItsListWithTheLevelUpBeforeTheLastPhase) {
    const ResultCase& c = GetParam();
    // Of the results tried here, Tie is the one that logs an error, so the expectation is limited
    // to it.
    if (c.result == R::Tie)
        ExpectErrors({"bad end game type result: Tie"});
    ASSERT_NO_FATAL_FAILURE(LogIn());
    Build(kLists, kNames, c.levelUpPhase ? "L" : "");
    SetEndGame(c.frame);
    SetEndMatch(c.levelUp);
    const std::size_t warnsBefore = Logs().CountContaining("No level-up phase is set");
    ASSERT_NO_FATAL_FAILURE(Run());
    EXPECT_EQ(step->PlayerEndGameResultType(), c.result);
    EXPECT_EQ(log.lines, PlayedLines(c.played));
    // One frame passes between the end of a phase and the next start.
    for (std::size_t i = 1; i < log.startFrames.size(); ++i)
        EXPECT_EQ(log.startFrames[i] - log.startFrames[i - 1], 1) << "start " << i;
    // The live list is used up by the pass, so nothing may remain in it.
    EXPECT_TRUE(step->EndGamePhases().empty());
    for (const auto& [result, list] : step->_endGameResultsToEndGamePhases) {
        // Results share lists: a win by resignation or time-out uses up Win's list and a timed-out
        // player Lose's. The other list is not looked at, and nothing is checked when no phase
        // played.
        if (result == (EndGameResultTypeProvider::DidPlayerWin(c.result) ? R::Win : R::Lose) &&
            !c.played.empty()) {
            EXPECT_TRUE(list.empty()) << "the map's own list shrank with the pass";
        }
    }
    // The warning needs a level-up, no phase for it and something to play, which is true of
    // "LevelUpWithoutItsPhase" alone.
    EXPECT_EQ(Logs().CountContaining("No level-up phase is set") - warnsBefore,
              c.levelUp && !c.levelUpPhase && !c.played.empty() ? 1u : 0u);
    // The screen is there even for Tie and Resigned, which play no phase.
    EXPECT_NE(step->EndGameMvp(), nullptr);
}

// "0,1" names both seats as winners and gives Tie even with the "T" ending. "ResignedHasNoList"
// reports a level-up and has the phase for it, yet L must not play without a list to go into.
INSTANTIATE_TEST_SUITE_P(
    Results, GondelEndGameResultTest,
    ::testing::Values(
        ResultCase{"Win", WinFrame(), false, true, R::Win, {"A", "B", "C"}},
        ResultCase{"WinFromResign", WinFrame("Q"), false, true, R::WinFromResign, {"A", "B", "C"}},
        ResultCase{
            "WinFromTimeOut", WinFrame("T"), false, true, R::WinFromTimeOut, {"A", "B", "C"}},
        ResultCase{"Lose", WinFrame("N", 4, 9, "0"), false, true, R::Lose, {"D"}},
        ResultCase{"TimedOutPlaysLose", WinFrame("T", 4, 9, "0"), false, true, R::TimedOut, {"D"}},
        ResultCase{"ResignedHasNoList", WinFrame("Q", 4, 9, "0"), true, true, R::Resigned, {}},
        ResultCase{"TieWhateverTheEnd", WinFrame("T", 4, 9, "0,1"), false, true, R::Tie, {}},
        ResultCase{"LevelUpThirdOfFour", WinFrame(), true, true, R::Win, {"A", "B", "L", "C"}},
        ResultCase{"LevelUpFirstOfOne", WinFrame("N", 4, 9, "0"), true, true, R::Lose, {"L", "D"}},
        ResultCase{"LevelUpEmptyList", WinFrame("N", 4, 9, "0,1"), true, true, R::Tie, {}},
        ResultCase{"LevelUpWithoutItsPhase", WinFrame(), true, false, R::Win, {"A", "B", "C"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A phase inserted while A plays: where, whether the pass restarts, what
// plays, and the restart flag after the insert.
struct InsertCase {
    const char* name;
    // The place in the live list at the moment of the insert, while A is still its first element.
    int32_t index;
    bool restart;
    std::vector<std::string> played;
    // The restart flag as read straight after the insert, from inside A.
    bool flagAfterInsert;
};

class GondelEndGameInsertTest : public GondelEndGameStepFixture,
                                public ::testing::WithParamInterface<InsertCase> {};

// A inserts L while it is itself playing. With a restart the rest of the pass follows the changed
// list without playing A again; without one the pass goes on over the copy it took earlier and L
// is left out.
TEST_P(GondelEndGameInsertTest, AnInsertMidPassRestartsFromTheCurrentPhaseOnlyWhenAsked) {
    const InsertCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(LogIn());
    Build(kLists, kNames);
    SetEndGame(WinFrame());
    bool flag = false;
    // Set after Build, which creates the phases anew. The hook runs once "start A" is logged and
    // before "end A", so the insert falls in the middle of the pass.
    phases.at("A")->onStart = [&] {
        step->AddPhase(phases.at("L"), c.index, c.restart);
        flag = step->WasElementAdditionRequested();
    };
    ASSERT_NO_FATAL_FAILURE(Run());
    EXPECT_EQ(log.lines, PlayedLines(c.played));
    EXPECT_EQ(flag, c.flagAfterInsert);
    // Whatever the insert did to it, the flag must be down again once the step has ended.
    EXPECT_FALSE(step->WasElementAdditionRequested());
}

// With A, B and C in the list, indexes 1 and 2 are accepted. Index 3 equals the size and would
// append, and -1 lies below the range; both are refused and leave the flag down despite asking for
// a restart.
INSTANTIATE_TEST_SUITE_P(
    Inserts, GondelEndGameInsertTest,
    ::testing::Values(InsertCase{"BeforeBRestarting", 1, true, {"A", "L", "B", "C"}, true},
                      InsertCase{"BeforeCRestarting", 2, true, {"A", "B", "L", "C"}, true},
                      InsertCase{"WithoutRestartTheCopyGoesOn", 1, false, {"A", "B", "C"}, false},
                      InsertCase{"AppendingIsRefused", 3, true, {"A", "B", "C"}, false},
                      InsertCase{"BelowZeroIsRefused", -1, true, {"A", "B", "C"}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GondelEndGameStepFixture, ARefusedAppendLeavesTheFlagAndAnEmptyListTakesNothing) {
    Build(kLists, kNames);
    // Makes Win's list the live one without running the step.
    step->GetEndGamePhases(R::Win);
    // Accepted at index 0, so the list grows from three to four and the flag goes up.
    step->AddPhase(phases.at("L"), 0, true);
    ASSERT_TRUE(step->WasElementAdditionRequested());
    // Index 4 equals the new size and is refused. The call asks for no restart, so a flag still up
    // shows that a refused insert does not write it.
    step->AddPhase(phases.at("D"), 4, false);
    EXPECT_TRUE(step->WasElementAdditionRequested());
    EXPECT_EQ(step->EndGamePhases().size(), 4u);
    EXPECT_EQ(step->_endGameResultsToEndGamePhases.at(R::Win).size(), 4u)
        << "the map's list is the live one";
    // In an empty list index 0 already equals the size, so the rule against appending refuses it
    // as well.
    step->GetEndGamePhases(R::Tie);
    step->AddPhase(phases.at("D"), 0, false);
    EXPECT_TRUE(step->EndGamePhases().empty());
    // No phase is playing, so the skip must reach none of them.
    step->SkipRequested();
    EXPECT_TRUE(log.lines.empty());
}

// Two held phases stop the pass at known points: A is ended by a skip, and B is playing when the
// player comes back after the time-out. B and the phase still to come must be told, the finished
// one not.
TEST_F(GondelEndGameStepFixture, ASkipReachesThePlayingPhaseAndAReturnPastTheTimeOutEveryOneLeft) {
    ASSERT_NO_FATAL_FAILURE(LogIn());
    Build(kLists, kNames);
    SetEndGame(WinFrame());
    phases.at("A")->held = true;
    phases.at("B")->held = true;
    started = Start();
    // Pumped in real time, since the step's request to the fake server goes over loopback before
    // the first phase.
    ASSERT_TRUE(PumpUntil([&] { return !log.lines.empty(); }, engine::Seconds(20)));
    // The skip opens A's gate, so A ends and B starts. B has a gate of its own and stays, which is
    // why the log stops at four lines.
    step->SkipRequested();
    ASSERT_TRUE(StepUntil([&] { return log.lines.size() >= 4; }, engine::Seconds(1)));
    EXPECT_EQ(log.lines, (Lines{"start A", "skip A", "end A", "start B"}));
    GoToBackground();
    AdvanceWallClock(engine::Seconds(301));
    ReturnFromBackground();
    StepFrames(1);
    // The time-out sets a flag but does not open the gate, so the test lets B go itself.
    phases.at("B")->gate.TrySetResult();
    ASSERT_TRUE(StepUntil([&] { return started.Completed(); }, engine::Seconds(5)));
    EXPECT_TRUE(phases.at("B")->IsTimeout());
    EXPECT_EQ(log.lines.back(), "end C");
    // C starts after the return and reads the flag at its start, hence the ending of its line.
    EXPECT_EQ(log.lines[log.lines.size() - 2], "start C timed out");
    EXPECT_FALSE(phases.at("A")->IsTimeout()) << "a finished phase is not told";
}

// What the step reports of one match: its "G5", the selected table's id,
// whether the request carries "tId", and the "LevelUp:" event's name.
struct ReportCase {
    const char* name;
    std::string frame;
    std::string tableId;
    // Whether the table's id reads as a number: "7" does, while "7a" and the empty id leave the
    // entry out.
    bool tableEntry;
    // Empty when no such event may be sent.
    std::string levelUpEvent;
};

class GondelEndGameReportTest : public GondelEndGameStepFixture,
                                public ::testing::WithParamInterface<ReportCase> {};

// One run is checked against what leaves the step: a single request body, the cleaned goods list,
// the user's game counts and the analytics events.
TEST_P(GondelEndGameReportTest, TheStepReportsTheMatchToTheServerAnalyticsAndStats) {
    const ReportCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(LogIn());
    Build(kLists, kNames);
    SetEndGame(c.frame);
    // The level-up to 5 is there in all cases, so the missing event of "LossAtTable7" comes from
    // the loss and not from the data.
    SetEndMatch(true);
    // Overrides the "7" of the fixture's set-up; the tear-down clears it again.
    GondelTableController::SelectedTableId() = c.tableId;
    ASSERT_NO_FATAL_FAILURE(Run());
    EXPECT_EQ(Logs().CountContaining("EndGameStart"), 1u);
    EXPECT_EQ(Sent("end game"), 0u) << "the publisher's event goes to the SDK only";
    const auto bodies = server.Received("ims");
    ASSERT_EQ(bodies.size(), 1u);
    const engine::Json& body = bodies.front();
    EXPECT_EQ(body.value("eId", 0), 2);
    EXPECT_EQ(body.value("iLp", false), true);
    ASSERT_TRUE(body.contains("aVe"));
    // The frame's payout holds coins and experience, and the request must carry the coins alone.
    EXPECT_EQ(body["aVe"]["gLt"].size(), 1u) << body.dump();
    EXPECT_EQ(body["aVe"]["gLt"][0].value("gTe", ""), "C");
    EXPECT_EQ(body.contains("tId"), c.tableEntry);
    if (c.tableEntry) {
        EXPECT_EQ(body["tId"], 7);
    }
    // The record's rewarded-video list is the one the step cleaned.
    EXPECT_EQ(step->GoodsListFromPayout(),
              &record->EndGameData()->PayoutDataFromServer().GoodsListForRv);
    EXPECT_EQ(Codes(*step->GoodsListFromPayout()), "C100");
    const UserStatsModel* stats = QO::M().User()->Stats();
    ASSERT_NE(stats, nullptr);
    // These come from the frame's last pair, which gives the won games first and the total second.
    EXPECT_EQ(stats->TotalGamesPlayed, 9);
    EXPECT_EQ(stats->TotalGamesWon, 4);
    std::size_t levelUps = 0;
    for (const AnalyticsEvent& event : events)
        if (event.Name.rfind("LevelUp:", 0) == 0) {
            ++levelUps;
            EXPECT_EQ(event.Name, c.levelUpEvent);
            // "LevelUp:" has eight characters, so "LevelUp:5" leaves "5" as the level.
            EXPECT_EQ(event.Parameters.at("Level"), c.levelUpEvent.substr(8));
            // The extra parentheses keep the comma inside the braces from splitting the macro's
            // arguments.
            EXPECT_EQ(event.Channels, (std::vector<std::string>{"Development", "Marketing"}));
        }
    EXPECT_EQ(levelUps, c.levelUpEvent.empty() ? 0u : 1u);
    EXPECT_EQ(Sent("Game:GameOver"), 1u) << "the end-of-match list went out";
    EXPECT_EQ(Sent("Game:EndGame"), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Reports, GondelEndGameReportTest,
    ::testing::Values(ReportCase{"WinAtTable7", WinFrame(), "7", true, "LevelUp:5"},
                      ReportCase{"LossAtTable7", WinFrame("N", 4, 9, "0"), "7", true, ""},
                      ReportCase{"TableIdNotANumber", WinFrame(), "7a", false, "LevelUp:5"},
                      ReportCase{"NoTableId", WinFrame(), "", false, "LevelUp:5"}),
    [](const auto& info) { return std::string(info.param.name); });

// The table's bet multiplier (0: no selected table) and the bets switch,
// and the screen shown.
struct ScreenCase {
    const char* name;
    // Zero selects no table model at all, which is not the same as a table with multiplier 1.
    int32_t multiplier;
    bool bets;
    const char* screen;
};

class GondelEndGameScreenChoiceTest : public GondelEndGameStepFixture,
                                      public ::testing::WithParamInterface<ScreenCase> {};

// Both conditions have to hold: multiplier 2 gives the bets screen with the switch on and the
// plain one with it off, and multiplier 1 stays plain even with it on.
TEST_P(GondelEndGameScreenChoiceTest, TheBetsScreenNeedsBetsShownAndAMultiplierAboveOne) {
    const ScreenCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(LogIn(1, c.bets));
    Build(kLists, kNames);
    SetEndGame(WinFrame());
    if (c.multiplier > 0)
        SelectTable(c.multiplier);
    ASSERT_NO_FATAL_FAILURE(Run());
    ASSERT_NE(step->EndGameMvp(), nullptr);
    // The shown object carries the name of its template, which tells the two screens apart.
    EXPECT_EQ(step->EndGameMvp()->Name(), c.screen);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, GondelEndGameScreenChoiceTest,
    ::testing::Values(ScreenCase{"Multiplier1", 1, true, "GondelEndGameScreen"},
                      ScreenCase{"Multiplier2WithBets", 2, true, "GondelEndGameScreenBets"},
                      ScreenCase{"Multiplier2WithoutBets", 2, false, "GondelEndGameScreen"},
                      ScreenCase{"NoSelectedTable", 0, true, "GondelEndGameScreen"}),
    [](const auto& info) { return std::string(info.param.name); });

// The step must finish without a screen, a phase, an event or a request in either situation.
// Events and requests are not cleared between the passes, so the last checks cover both.
TEST_F(GondelEndGameStepFixture, WhileReconnectingOrWithoutARoundNothingHappens) {
    ASSERT_NO_FATAL_FAILURE(LogIn());
    // The reconnecting pass goes first because it needs the round still in place; the second pass
    // removes the round and does not put it back.
    for (const bool reconnecting : {true, false}) {
        SCOPED_TRACE(reconnecting ? "reconnecting" : "no round");
        Build(kLists, kNames);
        SetEndGame(WinFrame());
        step->SetReconnecting(reconnecting);
        if (!reconnecting)
            record->SetRoundData(nullptr);
        ASSERT_NO_FATAL_FAILURE(Run());
        EXPECT_EQ(step->EndGameMvp(), nullptr);
        EXPECT_TRUE(log.lines.empty());
        EXPECT_EQ(Logs().CountContaining("EndGameStart"), 0u);
        EXPECT_TRUE(events.empty());
        EXPECT_TRUE(server.Received("ims").empty());
    }
}

// An offline match must skip both server requests, each with one log line, while the phases, the
// cleaned goods list and the end-of-match events come as usual.
TEST_F(GondelEndGameStepFixture, OfflineNothingIsAskedOfTheServersAndTheRestRuns) {
    ASSERT_NO_FATAL_FAILURE(LogIn());
    // Switched after the login, which still needs the fake server.
    mock->UseMockSocket = true;
    Build(kLists, kNames);
    auto& levels = engine::GameObject::Create("Levels", &step->Transform())
                       ->AddComponent<GondelUniqueLevelsPhase>();
    // Put in front of Win's list, so A, B and C start only after this phase has ended.
    step->_endGameResultsToEndGamePhases[R::Win].insert(
        step->_endGameResultsToEndGamePhases[R::Win].begin(), engine::Ref<EndGamePhase>(&levels));
    SetEndGame(WinFrame());
    // The login may have asked for level data already, so the check below compares with this count
    // and not with zero.
    const std::size_t levelRequests = server.Received("getLevelData", "game/levels").size();
    ASSERT_NO_FATAL_FAILURE(Run());
    // The levels phase writes nothing to this log, so its place in front does not show here.
    EXPECT_EQ(log.lines, PlayedLines({"A", "B", "C"}));
    EXPECT_TRUE(server.Received("ims").empty());
    // Gives a late request ten more frames to appear before the counts are compared.
    StepFrames(10);
    EXPECT_EQ(server.Received("getLevelData", "game/levels").size(), levelRequests);
    EXPECT_EQ(Logs().CountContaining("Offline match: the end-game in-app messages are not fetched"),
              1u);
    EXPECT_EQ(Logs().CountContaining("Offline match: the unique level is not refreshed"), 1u);
    EXPECT_EQ(Codes(*step->GoodsListFromPayout()), "C100");
    EXPECT_EQ(Sent("Game:GameOver"), 1u);
}

TEST_F(GondelEndGameStepFixture, TheStatsFlagFollowsTheRecordAndABadReconnectChecksOnceMore) {
    ASSERT_NO_FATAL_FAILURE(LogIn());
    struct Case {
        const char* name;
        bool withRecord;
        bool flag;
    };
    // The case with a record comes first and leaves the flag up, so the second also shows that a
    // run without a record takes it down.
    for (const Case c : {Case{"initiated record", true, true}, Case{"no record", false, false}}) {
        SCOPED_TRACE(c.name);
        if (!c.withRecord)
            ExpectErrors({"bad end game type result: NotSet"});
        Build(kLists, kNames);
        if (c.withRecord)
            SetEndGame(WinFrame());
        else
            record->SetEndGameData(nullptr);
        ASSERT_NO_FATAL_FAILURE(Run());
        EXPECT_EQ(users->StatsUpdatedByEndGame(), c.flag);
    }
    // While a phase holds the step: one bad "G8" status checks again, a
    // second finds the handler gone.
    Build(kLists, kNames);
    SetEndGame(WinFrame());
    // The hold keeps the step alive while the reconnect event is raised twice.
    phases.at("A")->held = true;
    started = Start();
    ASSERT_TRUE(PumpUntil([&] { return !log.lines.empty(); }, engine::Seconds(20)));
    // Lowered by hand, so that a raised flag afterwards can only come from the handler.
    users->SetStatsUpdatedByEndGame(false);
    ReconnectCommand::OnBadReconnectStatus().Invoke();
    EXPECT_TRUE(users->StatsUpdatedByEndGame());
    users->SetStatsUpdatedByEndGame(false);
    // The handler answers a single bad status, so this one must leave the flag where the test put
    // it.
    ReconnectCommand::OnBadReconnectStatus().Invoke();
    EXPECT_FALSE(users->StatsUpdatedByEndGame());
    // Lets the step run to its end while the record and the phases it uses still exist.
    phases.at("A")->gate.TrySetResult();
    ASSERT_TRUE(StepUntil([&] { return started.Completed(); }, engine::Seconds(5)));
}

TEST_F(GondelEndGameStepFixture, TheGoToLobbyLineIsWrittenOnceAndTheHandlersGoWithTheStep) {
    ASSERT_NO_FATAL_FAILURE(LogIn());
    Build(kLists, kNames);
    SetEndGame(WinFrame());
    ASSERT_NO_FATAL_FAILURE(Run());
    // Raised directly, with no button pressed. The lobby event goes first, because the second
    // check relies on it having removed the new-game handler.
    EndGamePresenter::OnGoToLobbyClicked().Invoke();
    EndGamePresenter::NewGameRequested().Invoke();
    EXPECT_EQ(Logs().CountContaining("GoToLobbyClicked"), 1u);
    EXPECT_EQ(Logs().CountContaining("NewGameRequested"), 0u)
        << "the lobby took the new-game handler away";
    // The event is static and outlives the step, so a handler left behind would add a second line
    // after this.
    step->DestroyImmediate({});
    EndGamePresenter::OnGoToLobbyClicked().Invoke();
    EXPECT_EQ(Logs().CountContaining("GoToLobbyClicked"), 1u);
}

// The declarations, against the shipped screen's presenter.
class GondelDeclarationTest : public GondelEndGameStepFixture {
protected:
    // The step's lists with the Gondel declaration as D, first of Win's and
    // Lose's lists, and L the level-up phase.
    void BuildWithDeclaration(const std::map<R, std::vector<std::string>>& lists,
                              bool levelUpPhase) {
        // Builds the step with no lists, because the declaration has to be a child of the step and
        // so can be created only afterwards.
        Build({}, {"B", "L"});
        declaration = &engine::GameObject::Create("Declaration", &step->Transform())
                           ->AddComponent<GondelEndGameDeclarationPhase>();
        for (const auto& [result, list] : lists) {
            GondelEndGameStep::EndGamePhaseList refs;
            // "D" stands for the declaration and other names are looked up among the test phases;
            // a name that Build was not given throws. The cast gives both branches one pointer
            // type.
            for (const std::string& name : list)
                refs.emplace_back(name == "D" ? static_cast<EndGamePhase*>(declaration)
                                              : phases.at(name));
            step->_endGameResultsToEndGamePhases[result] = std::move(refs);
        }
        if (levelUpPhase)
            step->_levelupPopupPhase = engine::Ref<EndGamePhase>(phases.at("L"));
        // Build already initialised the step, but before the lists and the level-up phase were in
        // place.
        step->InitStep(record.get());
    }
    // Replaced at each call of BuildWithDeclaration and not owned here; null before the first.
    GondelEndGameDeclarationPhase* declaration = nullptr;
};

// The two stored tokens become 2 * 3 = 6 in the video list. The coins stay at the payout's 100,
// and the list before the multiplier keeps 50 coins and two tokens.
TEST_F(GondelDeclarationTest, AWinAtMultiplierThreeTriplesTheTokensOnlyInTheVideoList) {
    ASSERT_NO_FATAL_FAILURE(LogIn());
    StoreTokens();
    SelectTable(3);
    BuildWithDeclaration({{R::Win, {"D", "B"}}}, false);
    SetEndGame(WinFrame());
    ASSERT_NO_FATAL_FAILURE(Run());
    ASSERT_EQ(credits.size(), 1u);
    EXPECT_EQ(credits[0].goods, "C100 MissionToken6");
    EXPECT_EQ(Codes(declaration->GetAccumulatedGoodsList(false)), "C50 MissionToken2");
    EXPECT_EQ(Codes(awards->AwardedGoodsList()), "MissionToken2") << "the stored list stays";
    // The argument picks the list: false is the one before the multiplier, with factor 1, and true
    // the video list, with the table's factor.
    EXPECT_EQ(declaration->GetMultiplicationIndex(false), 1);
    EXPECT_EQ(declaration->GetMultiplicationIndex(true), 3);
    EXPECT_EQ(Logs().CountContaining("Winners: [1]"), 1u);
    const AnalyticsEvent* reason = nullptr;
    // Runs through to the last match on purpose: the step sends an event of this name as well, and
    // the one wanted is the declaration's.
    for (const AnalyticsEvent& event : events)
        if (event.Name == "Game:EndGame")
            reason = &event;
    ASSERT_NE(reason, nullptr);
    EXPECT_EQ(reason->Parameters.at("reason"), "Win") << "the declaration's is the result's name";
}

// The loss empties the video list but not the other one, whose two views are the 50 coins and the
// stored tokens.
TEST_F(GondelDeclarationTest, ALossGivesAnEmptyVideoListAndStillThePreMultiplicationOne) {
    ASSERT_NO_FATAL_FAILURE(LogIn());
    StoreTokens();
    SelectTable(3);
    BuildWithDeclaration({{R::Lose, {"D"}}}, false);
    SetEndGame(WinFrame("N", 4, 9, "0"));
    ASSERT_NO_FATAL_FAILURE(Run());
    ASSERT_EQ(credits.size(), 1u);
    EXPECT_EQ(credits[0].goods, "");
    GondelEndGameView* screen = ScreenView();
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->_preMultiplicationGoodsGroupView, nullptr);
    EXPECT_EQ(GoodViews(*screen->_preMultiplicationGoodsGroupView).size(), 2u);
}

// A level-up ("F2") or not, where the level-up phase stands, and whether
// the buttons are still enabled once the declaration started.
struct ButtonsCase {
    const char* name;
    bool levelUp;
    bool levelUpPhase;
    std::vector<std::string> list;
    // The state of the lobby button after the whole run, which is still the state the declaration
    // left.
    bool enabled;
};

class GondelDeclarationButtonsTest : public GondelDeclarationTest,
                                     public ::testing::WithParamInterface<ButtonsCase> {};

// With the list D, B the level-up phase lands between them and is still ahead when the declaration
// starts, so the buttons go off. Without a level-up or without its phase they stay on.
TEST_P(GondelDeclarationButtonsTest, TheButtonsAreDisabledOnlyWhileTheLevelUpIsStillToCome) {
    const ButtonsCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(LogIn());
    BuildWithDeclaration({{R::Win, c.list}}, c.levelUpPhase);
    SetEndGame(WinFrame());
    SetEndMatch(c.levelUp);
    ASSERT_NO_FATAL_FAILURE(Run());
    // The test phases leave the buttons as the declaration set them.
    GondelEndGameView* screen = ScreenView();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->_backToLobbyButton);
    EXPECT_EQ(screen->_backToLobbyButton->Interactable(), c.enabled);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, GondelDeclarationButtonsTest,
    ::testing::Values(ButtonsCase{"LevelUpStillToCome", true, true, {"D", "B"}, false},
                      // A one-phase list puts the level-up first: it played already.
                      ButtonsCase{"LevelUpAlreadyPlayed", true, true, {"D"}, true},
                      ButtonsCase{"LevelUpPhaseNotSet", true, false, {"D", "B"}, true},
                      ButtonsCase{"NoLevelUp", false, true, {"D", "B"}, true}),
    [](const auto& info) { return std::string(info.param.name); });

// First a skip during the declaration, which must cut it short and let the pass go on. Then the
// declaration is started alone with its time-out already set and must end without leaving a trace.
TEST_F(GondelDeclarationTest, ASkipReachesThePresenterAndATimeOutBeforeTheStartChangesNothing) {
    ASSERT_NO_FATAL_FAILURE(LogIn());
    BuildWithDeclaration({{R::Win, {"D", "B"}}}, false);
    SetEndGame(WinFrame());
    started = Start();
    // The winners line is the sign that the declaration has begun; a skip sent earlier could miss
    // it.
    ASSERT_TRUE(PumpUntil([&] { return Logs().CountContaining("Winners: [1]") == 1; },
                          engine::Seconds(20)));
    ASSERT_TRUE(log.lines.empty()) << "the declaration is still playing";
    // The declaration's clip lasts 1.2 s; skipped, it ends within a few
    // frames and B follows.
    step->SkipRequested();
    // The limit of 0.3 s is well below the clip's 1.2 s, so B can start in time only if the skip
    // cut the clip short.
    EXPECT_TRUE(StepUntil([&] { return !log.lines.empty(); }, engine::Seconds(0.3)));
    ASSERT_TRUE(StepUntil([&] { return started.Completed(); }, engine::Seconds(5)));
    EXPECT_EQ(log.lines, PlayedLines({"B"}));

    // Timed out before its start: no log, no analytics, no data.
    ASSERT_NE(step->EndGameMvp(), nullptr);
    // Taken before the next build, which replaces the step with one that has not shown a screen.
    auto* shown = step->EndGameMvp()->GetComponent<EndGamePresenter>();
    BuildWithDeclaration({{R::Win, {"D", "B"}}}, false);
    SetEndGame(WinFrame());
    declaration->SetTimeout(true);
    // Emptied because the first half of the test has filled both recorders.
    events.clear();
    credits.clear();
    const std::size_t winners = Logs().CountContaining("Winners: [1]");
    started = declaration->StartPhase(std::any(shown));
    // No frame is stepped in between, so the phase must complete within the call itself.
    EXPECT_TRUE(started.Completed());
    EXPECT_EQ(Logs().CountContaining("Winners: [1]"), winners);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(credits.empty());
}

// The list is levels, points, rewards and A. A's log lines show that the three before it let the
// pass go on, and the growing request count shows that the levels phase asked in spite of its
// time-out.
TEST_F(GondelEndGameStepFixture, TheUniqueLevelsPhaseAsksEvenAfterATimeOutAndSummariesPassOn) {
    // The game root's set-up of the controller, before any lobby data.
    UniqueLevelController::Instance().Init();
    ASSERT_NO_FATAL_FAILURE(LogIn());
    Build(kLists, kNames);
    auto& levels = engine::GameObject::Create("Levels", &step->Transform())
                       ->AddComponent<GondelUniqueLevelsPhase>();
    auto& points = engine::GameObject::Create("Points", &step->Transform())
                       ->AddComponent<EndGamePointsSummaryPhase>();
    auto& rewards = engine::GameObject::Create("Rewards", &step->Transform())
                        ->AddComponent<EndGameRewardSummaryPhase>();
    // Replaces Win's whole list, so B and C do not play here.
    step->_endGameResultsToEndGamePhases[R::Win] = {
        engine::Ref<EndGamePhase>(&levels), engine::Ref<EndGamePhase>(&points),
        engine::Ref<EndGamePhase>(&rewards), engine::Ref<EndGamePhase>(phases.at("A"))};
    levels.SetTimeout(true);
    SetEndGame(WinFrame());
    // The login's lobby data asked for the level once; the match's level-up
    // makes it stale.
    ASSERT_TRUE(
        PumpUntil([&] { return server.Received("getLevelData", "game/levels").size() == 1; },
                  engine::Seconds(10)));
    // A new level with 0 of 100 XP makes the stored level data out of date, which gives the phase
    // a reason to ask again.
    QO::M().User()->SetLevel(QO::M().User()->GetLevel() + 1, 100, 0, false);
    const std::size_t levelRequests = 1;
    ASSERT_NO_FATAL_FAILURE(Run());
    EXPECT_EQ(log.lines, PlayedLines({"A"}));
    // Pumped after the run, because the request may reach the server only after the step has
    // ended.
    ASSERT_TRUE(PumpUntil(
        [&] { return server.Received("getLevelData", "game/levels").size() > levelRequests; },
        engine::Seconds(10)));
    EXPECT_TRUE(points.SkipPhase(std::any()).Completed());
    // Each phase is one frame long: the summaries pass on the frame after.
    ASSERT_EQ(log.startFrames.size(), 1u);
}

}  // namespace
