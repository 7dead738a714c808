/*
 * Runs an end-of-game step against a match built by the fixture and checks what it shows, reports
 * and cleans up. Most tests share one path: BuildMatch names the phases, PlayToEndGame feeds a
 * "G5" frame, StepUntil pumps frames until the step's task completes, and steps.Result() then
 * surfaces an error the task ended with. A phase whose held flag is set stops that path at its
 * gate, which lets a test look at the state in the middle of the step. The phases write to one
 * shared timeline, so comparing it checks order as well as presence. The other tests call the
 * result provider or single phases directly, without a frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "EndGameFixture.h"
#include "cardgame/endgame/EndGameResultTypeProvider.h"
#include "cardgame/endgame/EndGameStarsPhase.h"
#include "cardgame/records/EndMatchCommandEvents.h"
#include "cardgame/services/CameraService.h"
#include "engine/core/Destroy.h"
#include "platform/socket/QuarloBackgroundController.h"

namespace {

using Timeline = std::vector<std::string>;

// One row of the result table. The result follows from two parts of the frame: the letter after
// 777 and the first braces, which list the winning positions. With the client at position 1, {1}
// and Q give WinFromResign, {0} and Q give Resigned. {0,1} gives Tie whatever the letter, as the N
// and T rows show. The reason is that same letter, expected unchanged in the report.
struct EndOfGameCase {
    const char* frame;
    EndGameResultType result;
    const char* reason;
};

// The peer's "G5" forms: the client 1001 sits at position 1.
const EndOfGameCase kEndOfGameCases[] = {
    {R"(G5{777,N,{1},{[("gTe": "C"~ "id": 0~ "quy": 100)~ ("gTe": "X"~ "id": 0~ "quy": 20)],[]},{5,9}})",
     EndGameResultType::Win, "N"},
    {R"(G5{777,Q,{1},{[("gTe": "C"~ "id": 0~ "quy": 100)],[]},{5,9}})",
     EndGameResultType::WinFromResign, "Q"},
    {R"(G5{777,T,{1},{[("gTe": "C"~ "id": 0~ "quy": 100)],[]},{5,9}})",
     EndGameResultType::WinFromTimeOut, "T"},
    {R"(G5{777,N,{0},{[],[]},{5,9}})", EndGameResultType::Lose, "N"},
    {R"(G5{777,Q,{0},{[],[]},{5,9}})", EndGameResultType::Resigned, "Q"},
    {R"(G5{777,T,{0},{[],[]},{5,9}})", EndGameResultType::TimedOut, "T"},
    {R"(G5{777,N,{0,1},{[],[]},{5,9}})", EndGameResultType::Tie, "N"},
    {R"(G5{777,T,{0,1},{[],[]},{5,9}})", EndGameResultType::Tie, "T"},
};

}  // namespace

class EndGameStepTest : public EndGameFixture {};

class EndGameResultTest : public EndGameFixture,
                          public ::testing::WithParamInterface<EndOfGameCase> {};

// The same result must be found in five places: the step, the record in the provider, the
// presenter, its view, and the static lookup that reads the provider. A change that updates only
// some of them fails here.
TEST_P(EndGameResultTest, TheRoundsRecordGivesTheResultEverywhereAndTheReason) {
    const EndOfGameCase& c = GetParam();
    BuildMatch({"meta"});
    PlayToEndGame(c.frame);
    ASSERT_TRUE(StepUntil([&] { return steps.Completed(); }, engine::Seconds(5)));
    // Result() rethrows what the step's task ended with, so a failure inside the step shows up
    // here rather than as a confusing mismatch further down.
    steps.Result();
    ASSERT_NE(provider->EndGameData(), nullptr);
    EXPECT_EQ(endGame->PlayerEndGameResultType(), c.result);
    EXPECT_EQ(provider->EndGameData()->PlayerEndGameResultType, c.result);
    ASSERT_NE(Presenter(), nullptr);
    EXPECT_EQ(Presenter()->EndGameResultsType(), c.result);
    EXPECT_EQ(Presenter()->View->CurrentResultType(), c.result);
    // Counts exact report lines: the first row needs "Game:EndGame reason=N" once, so a second
    // report fails as much as a missing one.
    EXPECT_EQ(Sent(std::string("Game:EndGame reason=") + c.reason), 1u);
    EXPECT_EQ(EndGameResultTypeProvider::GetPlayerGameStateFromData(provider.get()), c.result);
}

// Each row becomes a test of its own with a fresh fixture, so a new frame form needs only a new
// row.
INSTANTIATE_TEST_SUITE_P(PeerForms, EndGameResultTest, ::testing::ValuesIn(kEndOfGameCases));

// Needs no match: these are static functions of the end letter or the enum value. The lower-case
// "q" row shows that letters are compared with case, since it gives plain Win and Lose and not the
// resign results.
TEST(EndGameResultTypeProviderTest, EndTypesAndWins) {
    struct Case {
        std::string type;
        EndGameResultType won, lost;
    };
    const Case cases[] = {
        {"T", EndGameResultType::WinFromTimeOut, EndGameResultType::TimedOut},
        {"Q", EndGameResultType::WinFromResign, EndGameResultType::Resigned},
        {"N", EndGameResultType::Win, EndGameResultType::Lose},
        {"q", EndGameResultType::Win, EndGameResultType::Lose},
        {"", EndGameResultType::Win, EndGameResultType::Lose},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EndGameResultTypeProvider::GetPlayerTypeOnPlayerWon(c.type), c.won) << c.type;
        EXPECT_EQ(EndGameResultTypeProvider::GetPlayerTypeOnPlayerLost(c.type), c.lost) << c.type;
    }
    // Ties DidPlayerWin to the numeric order of the enum: 0, 1 and 2 are wins, 3 to 7 are not.
    // Moving an enumerator across that border changes who counts as a winner.
    for (int32_t value = 0; value <= 7; ++value) {
        const auto type = static_cast<EndGameResultType>(value);
        EXPECT_EQ(EndGameResultTypeProvider::DidPlayerWin(type), value <= 2) << value;
    }
    EXPECT_EQ(EndGameResultTypeProvider::GetPlayerGameStateFromData(nullptr),
              EndGameResultType::NotSet);
}

TEST_F(EndGameStepTest, NoEndOfGameRecordOrNoWinnersGiveNotSetWrittenIntoTheRecord) {
    BuildMatch({});
    // Called directly, with no frame played, so the provider holds no end-of-game record at this
    // point.
    endGame->SetEndGameResultType();
    EXPECT_EQ(endGame->PlayerEndGameResultType(), EndGameResultType::NotSet);

    auto noWinners = std::make_shared<EndGameCommandDTO>();
    provider->SetEndGameData(noWinners);
    endGame->SetEndGameResultType();
    EXPECT_EQ(endGame->PlayerEndGameResultType(), EndGameResultType::NotSet);
    EXPECT_EQ(noWinners->PlayerEndGameResultType, EndGameResultType::NotSet);
}

TEST_F(EndGameStepTest, TheStartClosesPopupsShowsTheScreenReportsAndPlaysThePhasesInTurn) {
    // Three names give two listed phases: the leading "-" creates a phase that is inactive, and it
    // is looked up later without the dash as "hidden".
    BuildMatch({"declaration", "-hidden", "meta"});
    RecordingPhase* declaration = Phase("declaration");
    declaration->declares = true;
    // Keeps the phase unfinished until its gate is set, so that the checks below see the step
    // halfway.
    declaration->held = true;
    ASSERT_EQ(endGame->EndGamePhases().size(), 2u) << "the inactive phase is not in the list";
    // The phases already have the match record before the frame arrives; the presenter reaches
    // them only when they are started.
    EXPECT_EQ(declaration->GetGameDataProvider(), provider.get());
    EXPECT_EQ(metaPhase->GetGameDataProvider(), provider.get());

    PlayToEndGame(kEndOfGameCases[0].frame);
    EXPECT_EQ(popupCalls, std::vector<std::string>{"RemoveAllPopups"});
    engine::GameObject* screen = endGame->EndGameMvp();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->Transform().Parent(),
              CameraService::CurrentCanvasTransform(RenderModeType::Default));
    EXPECT_EQ(Sent("Game:EndGame reason=N"), 1u);
    EXPECT_TRUE(device.Called("PublisherSdk.GameEnded(completed)"));
    // Collects the parameters of the matching events, so that one comparison checks both their
    // number and their content.
    std::vector<std::string> gameEnds;
    for (const FakeDevice::AnalyticsEvent& event : device.AnalyticsEvents())
        if (event.name == "end game")
            gameEnds.push_back(event.params.dump());
    EXPECT_EQ(gameEnds, std::vector<std::string>{"{}"}) << "once, without parameters";
    EXPECT_EQ(EndGameTimeline(), (Timeline{"start declaration", "ShowEndGameDeclaration"}));
    EXPECT_EQ(declaration->GetEndGamePresenter(), Presenter());

    StepFrames(10);
    EXPECT_FALSE(steps.Completed()) << "the next phase waits for this one";
    // Opens the gate of the held phase. Only now may the timeline grow by its end entry and the
    // meta phase's last panel.
    declaration->gate.TrySetResult();
    ASSERT_TRUE(StepUntil([&] { return steps.Completed(); }, engine::Seconds(5)));
    steps.Result();
    EXPECT_EQ(EndGameTimeline(), (Timeline{"start declaration", "ShowEndGameDeclaration",
                                           "end declaration", "ShowLastPanel record"}));
    // An inactive phase is left out of the whole run, so it was not handed a presenter either.
    EXPECT_EQ(Phase("hidden")->GetEndGamePresenter(), nullptr);
    EXPECT_EQ(popupCalls.size(), 1u);
    EXPECT_EQ(endGame->EndGameMvp(), screen) << "the screen stays after the step";
}

TEST_F(EndGameStepTest, ReturnsFromTheBackgroundSetEveryPhasesTimeOutFlag) {
    BuildMatch({"declaration", "later", "meta"});
    Phase("declaration")->held = true;
    PlayToEndGame(kEndOfGameCases[0].frame);
    // The "later" phase has not started yet, but the loop below expects the flag on it too: a
    // return reaches the whole list, not just the running phase.
    ASSERT_EQ(EndGameTimeline(), Timeline{"start declaration"});

    struct Return {
        int seconds;
        bool timeout;
    };
    // The limit is 300 seconds and inclusive: 301 and 300 set the flag, 10 clears it. The order
    // matters, because the last return must leave the flag set for the meta phase to skip its
    // panel below.
    for (const Return r : {Return{301, true}, Return{10, false}, Return{300, true}}) {
        GoToBackground();
        AdvanceWallClock(engine::Seconds(r.seconds));
        ReturnFromBackground();
        StepFrames(1);
        for (const engine::Ref<EndGamePhase>& phase : endGame->EndGamePhases())
            EXPECT_EQ(phase->IsTimeout(), r.timeout) << r.seconds << " s away";
    }
    Phase("declaration")->gate.TrySetResult();
    ASSERT_TRUE(StepUntil([&] { return steps.Completed(); }, engine::Seconds(5)));
    steps.Result();
    // A time-out does not cut the ordinary phases short: "later" still starts and ends. Only the
    // last panel is missing.
    EXPECT_EQ(EndGameTimeline(),
              (Timeline{"start declaration", "end declaration", "start later", "end later"}))
        << "no last panel after the session time-out";
}

TEST_F(EndGameStepTest, TheLastPanelShowsWhenALaterReturnClearedTheTimeOut) {
    BuildMatch({"declaration", "meta"});
    Phase("declaration")->held = true;
    PlayToEndGame(kEndOfGameCases[0].frame);
    GoToBackground();
    // 400 seconds is past the limit of 300 and sets the flag; the second absence of 5 seconds
    // clears it again. The meta phase goes by the latest return, not by the longest one.
    AdvanceWallClock(engine::Seconds(400));
    ReturnFromBackground();
    StepFrames(1);
    ASSERT_TRUE(metaPhase->IsTimeout());
    GoToBackground();
    AdvanceWallClock(engine::Seconds(5));
    ReturnFromBackground();
    StepFrames(1);
    Phase("declaration")->gate.TrySetResult();
    ASSERT_TRUE(StepUntil([&] { return steps.Completed(); }, engine::Seconds(5)));
    EXPECT_EQ(EndGameTimeline().back(), "ShowLastPanel record");
}

TEST_F(EndGameStepTest, AMissingScreenLogsBothDebugLinesAndCompletesWithoutReports) {
    // The second argument replaces the screen's template key, here with one that cannot be loaded.
    BuildMatch({"declaration"}, "EndGameTest/NoSuchScreen");
    PlayToEndGame(kEndOfGameCases[0].frame);
    ASSERT_TRUE(StepUntil([&] { return steps.Completed(); }, engine::Seconds(5)));
    steps.Result();
    EXPECT_EQ(CountLines("The end-game screen template EndGameTest/NoSuchScreen cannot be loaded"),
              1u);
    EXPECT_EQ(CountLines("_endGameMvp is null"), 1u);
    // The analytics and SDK reports depend on the screen being there, while the popups are closed
    // even when it cannot be loaded.
    EXPECT_EQ(Sent("Game:EndGame reason=N"), 0u);
    EXPECT_FALSE(device.Called("PublisherSdk.GameEnded(completed)"));
    EXPECT_TRUE(EndGameTimeline().empty()) << "no phase is played";
    EXPECT_EQ(popupCalls, std::vector<std::string>{"RemoveAllPopups"});
}

TEST_F(EndGameStepTest, AScreenWithoutAPresenterEndsTheStartWithItsError) {
    BuildMatch({"declaration"}, kNoPresenter);
    PlayToEndGame(kEndOfGameCases[0].frame);
    ASSERT_TRUE(StepUntil([&] { return steps.Completed(); }, engine::Seconds(5)));
    // The error does not escape while frames are pumped: the task completes, and the exception
    // comes out only when its result is asked for.
    EXPECT_THROW(steps.Result(), std::runtime_error);
    EXPECT_TRUE(EndGameTimeline().empty()) << "no phase is played";
    // The screen was created before its presenter was looked for, so it still exists after the
    // failure.
    EXPECT_NE(endGame->EndGameMvp(), nullptr);
}

TEST_F(EndGameStepTest, ANewGameRequestReleasesTheTemplateDestroysTheScreenAndUnsubscribes) {
    BuildMatch({"meta"});
    DTOEvent& endMatch = EndMatchCommandEvents::EndMatchReceivedFromServer();
    // The step already listens for the end of the match once it is built, before any end-of-game
    // frame.
    ASSERT_EQ(endMatch.Count(), 1u);
    PlayToEndGame(kEndOfGameCases[0].frame);
    ASSERT_TRUE(StepUntil([&] { return steps.Completed(); }, engine::Seconds(5)));
    // A Ref turns false once its object is destroyed, so it can still be tested after the request,
    // where a plain pointer would dangle.
    const engine::Ref<engine::GameObject> screen(endGame->EndGameMvp());
    ASSERT_TRUE(screen);
    EXPECT_EQ(EndGamePresenter::NewGameRequested().Count(), 1u);

    EndGamePresenter::NewGameRequested().Invoke();
    StepFrames(2);
    EXPECT_FALSE(screen);
    EXPECT_EQ(EndGamePresenter::NewGameRequested().Count(), 0u);
    EXPECT_EQ(endMatch.Count(), 0u);
    // No release task of that name may still be running: the clean-up has finished, not merely
    // begun.
    EXPECT_EQ(Running("ClearEndGameMVP.ReleaseKeyedAssetRef").size(), 0u);
}

TEST_F(EndGameStepTest, TheEndOfMatchRecordIsKeptOnlyInAMatchDataProvider) {
    BuildMatch({});
    auto record = std::make_shared<OtherRecord>();
    EndMatchCommandEvents::EndMatchReceivedFromServer().Invoke(record);
    EXPECT_EQ(provider->EndMatchData, record) << "kept from the init on, before the start";

    // A step given no match record drops it without error.
    provider->EndMatchData = nullptr;
    // Initialising again with null takes the match record away from the step. The field was
    // emptied first, so a record still being stored would show up below.
    endGame->InitStep(nullptr);
    EndMatchCommandEvents::EndMatchReceivedFromServer().Invoke(record);
    EXPECT_EQ(provider->EndMatchData, nullptr);
}

TEST_F(EndGameStepTest, DestroyingTheStepRemovesItsThreeHandlers) {
    // Holding the phase means the step is destroyed in the middle of its run, while its handlers
    // are still subscribed.
    BuildMatch({"declaration"});
    Phase("declaration")->held = true;
    QuarloBackgroundController* background = QuarloBackgroundController::Instance();
    ASSERT_NE(background, nullptr);
    // The background event may have other listeners, so it is compared with its earlier count,
    // while the other two events must fall to zero.
    const std::size_t backgroundBefore = background->OnBackFromBackground.Count();
    PlayToEndGame(kEndOfGameCases[0].frame);
    EXPECT_EQ(background->OnBackFromBackground.Count(), backgroundBefore + 1);
    EXPECT_EQ(EndGamePresenter::NewGameRequested().Count(), 1u);

    engine::Destroy(&endGame->GameObject());
    StepFrames(2);
    EXPECT_EQ(background->OnBackFromBackground.Count(), backgroundBefore);
    EXPECT_EQ(EndGamePresenter::NewGameRequested().Count(), 0u);
    EXPECT_EQ(EndMatchCommandEvents::EndMatchReceivedFromServer().Count(), 0u);
}

TEST_F(EndGameStepTest, PhasesKeepOnlyTheirOwnKindsOfContextAndSkipChangesNothing) {
    BuildMatch({"declaration", "meta"});
    auto& stars = engine::GameObject::Create("Stars")->AddComponent<EndGameStarsPhase>();
    // The context is a std::any, and a phase takes it only when it holds the type it expects. A
    // string is ignored without an error, so the provider stays null.
    stars.InitPhase(std::any(std::string("not a record")));
    EXPECT_EQ(stars.GetGameDataProvider(), nullptr);
    engine::Task<void> started = stars.StartPhase(std::any(std::string("not a presenter")));
    EXPECT_TRUE(started.Completed());
    started.Result();
    EXPECT_EQ(stars.GetEndGamePresenter(), nullptr);

    RecordingPhase* base = Phase("declaration");
    for (EndGamePhase* phase :
         {static_cast<EndGamePhase*>(&stars), static_cast<EndGamePhase*>(base)}) {
        // Set before the skip, so that a SkipPhase which reset the flag would be noticed.
        phase->SetTimeout(true);
        engine::Task<void> skipped = phase->SkipPhase(std::any(std::string()));
        EXPECT_TRUE(skipped.Completed());
        EXPECT_TRUE(phase->IsTimeout());
        // The stars phase was given no usable record and still has none; the other one keeps the
        // record it got from BuildMatch.
        EXPECT_EQ(phase->GetGameDataProvider(), phase == base ? provider.get() : nullptr);
    }
}

TEST_F(EndGameStepTest, TheMetaPhaseNeedsAPresenterUnlessTheTimeOutWasPassed) {
    BuildMatch({"meta"});
    // Must run before the flag is set: with no time-out, a context that is not a presenter ends
    // the task with a logic_error.
    engine::Task<void> without = metaPhase->StartPhase(std::any(std::string("no presenter")));
    StepFrames(1);
    ASSERT_TRUE(without.Completed());
    EXPECT_THROW(without.Result(), std::logic_error);

    metaPhase->SetTimeout(true);
    // The same context passes now, because a timed-out phase finishes without needing the
    // presenter. Nothing reaches the timeline either way.
    engine::Task<void> timedOut = metaPhase->StartPhase(std::any(std::string("no presenter")));
    StepFrames(1);
    ASSERT_TRUE(timedOut.Completed());
    timedOut.Result();
    EXPECT_TRUE(EndGameTimeline().empty());
}
