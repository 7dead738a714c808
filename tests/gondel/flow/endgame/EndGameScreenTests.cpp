// The end-game screen from its shipped template, driven by the calls of the
// end-game step and its phases in their order: the stages of a won and a lost
// match on the animator and the manual clock, the video button's set-up and
// the missing-zone report sent to the loopback host, the skips, the rewarded
// video moving the screen on, the continue gate, the trail hooks, the level-up
// event reaching a real table controller under the framework root, and the
// score gap.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "cardgame/services/CoreManager.h"
#include "engine/core/Destroy.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "gondel/EndGameScreenFixture.h"
#include "gondel/flow/endgame/GondelEndGameLevelUpPopUpPhase.h"
#include "gondel/flow/match/GondelTableController.h"
#include "gondel/presentation/screens/VoskPointGapEndGameView.h"
#include "lobby/model/LobbyModels.h"
#include "missions/model/ChallengeTypes.h"
#include "missions/model/GoodMissionToken.h"

namespace {

// The framework root with the game's table controller, as the game's root
// makes it.
class GondelTablesRoot : public CoreManager {
protected:
    void CreateControllers() override {
        CoreManager::CreateControllers();
        CoreTableController = std::make_unique<GondelTableController>();
    }
};

class EndGameScreenTest : public EndGameScreenFixture {
protected:
    // The payout of a won match: coins and gems, with a mission token.
    static QuarloGoodsList Payout() {
        QuarloGoodsList goods = Goods({{"C", 1200}, {"G", 5}});
        goods.Goods.push_back(std::make_unique<GoodMissionToken>(2, 31, ALL_CHALLENGE_TYPES[0]));
        return goods;
    }

    // The win call and the declaration of a match, as their phases call them.
    void DeclareResult(const QuarloGoodsList& payout, int32_t level = 5) {
        const QuarloGoodsList offer = Goods({{"C", 1200}});
        ASSERT_TRUE(Finish(presenter->ShowEndGameKelmoState(&offer)));
        presenter->SetDeclarationData(&payout, level, &payout, &payout);
        ASSERT_TRUE(Finish(presenter->ShowEndGameDeclaration()));
    }

    std::size_t Reports() { return peer.Requests("/saveLog").size(); }
};

}  // namespace

TEST_F(EndGameScreenTest, AWonMatchRunsItsStagesInTheStepsOrderUpToTheContinueGate) {
    LogIn();
    Load(EndGameResultType::Win, true);
    EXPECT_EQ(Label(view->_collectButtonText), "Collect");

    // The win call: the button set up and listened to, the win look.
    const QuarloGoodsList offer = Goods({{"C", 1200}});
    engine::Task<void> kelmo = presenter->ShowEndGameKelmoState(&offer);
    Step();
    EXPECT_EQ(button->calls, std::vector<std::string>{"Init"});
    EXPECT_EQ(button->videoEnded.Count(), 1u);
    EXPECT_EQ(button->popupClosed.Count(), 1u);
    EXPECT_EQ(button->infoClicked.Count(), 1u);
    EXPECT_EQ(Anim().GetInteger(GondelEndGameView::WinTieLose), 0);
    EXPECT_TRUE(Anim().GetBool(GondelEndGameView::Phases));
    EXPECT_TRUE(InState("KelmoWin"));
    // The clip lasts 1.5 s.
    EXPECT_NEAR(TimeToFinish(kelmo), 1.5, 0.1);

    // The declaration: goods credited once with the balances, the level, the
    // multiplier of no selected table.
    const QuarloGoodsList payout = Payout();
    presenter->SetDeclarationData(&payout, 5, &payout, &payout);
    engine::Task<void> declaration = presenter->ShowEndGameDeclaration();
    Step();
    EXPECT_TRUE(InState("DeclarationWin"));
    ASSERT_EQ(credits.size(), 1u);
    EXPECT_EQ(credits[0].goods, "C1200 G5 MissionToken2");
    EXPECT_TRUE(credits[0].updateModel);
    EXPECT_EQ(Label(view->_userWinLevelText), "LEVEL 5");
    EXPECT_EQ(Label(view->_userLoseLevelText), "LEVEL 5");
    EXPECT_EQ(Label(view->_multiplicationText), "x1");
    EXPECT_NEAR(TimeToFinish(declaration), 1.2, 0.1);
    EXPECT_EQ(LinesWith("Start end game flow without bets"), 1u);
    EXPECT_EQ(Codes(view->EndgameAwardedGoods()), "C1200 G5 MissionToken2");

    // The update-elements phase: leaderboard, then the trail and its steps.
    ASSERT_TRUE(Finish(presenter->ShowLeaderBoard(true)));
    // The update-elements phase waits a frame before the trail.
    Step();
    ASSERT_TRUE(Finish(presenter->ShowTrail(3, false)));
    EXPECT_EQ(trailSteps, std::vector<int32_t>{3});
    // The last phase: the last panel, then the gate until continue.
    ASSERT_TRUE(Finish(presenter->ShowLastPanel(nullptr)));
    engine::Task<void> gate = presenter->GetCompletionButtonCTS().Task();
    StepFrames(3);
    EXPECT_TRUE(InState("Last"));
    EXPECT_TRUE(view->_endGameContainer->ActiveInHierarchy());
    EXPECT_FALSE(gate.Completed());
    // The collect button of the layout is the continue button.
    engine::Button* collect = view->_collectButtonText->GameObject()
                                  .Transform()
                                  .Parent()
                                  ->GameObject()
                                  .GetComponent<engine::Button>();
    ASSERT_NE(collect, nullptr);
    ASSERT_TRUE(collect->Click());
    Step();
    EXPECT_TRUE(gate.Completed());
}

TEST_F(EndGameScreenTest, ALostOrTiedMatchHidesTheButtonAndShowsTheOtherLook) {
    for (EndGameResultType result :
         {EndGameResultType::Lose, EndGameResultType::Tie, EndGameResultType::TimedOut}) {
        SCOPED_TRACE(static_cast<int>(result));
        Load(result);
        EXPECT_EQ(Label(view->_collectButtonText), "Continue");
        const QuarloGoodsList payout = Goods({{"C", 100}});
        DeclareResult(payout, 4);
        EXPECT_EQ(button->calls, std::vector<std::string>{"Hide"});
        EXPECT_EQ(button->videoEnded.Count(), 0u);
        EXPECT_EQ(Anim().GetInteger(GondelEndGameView::WinTieLose), 2);
        EXPECT_TRUE(InState("DeclarationLose"));
        EXPECT_EQ(Label(view->_userLoseLevelText), "LEVEL 4");
        engine::Destroy(&presenter->GameObject());
        Step();
    }
}

// The phases of a result other than a win hold no win call, so nothing sets
// "WinTieLose": the declaration still shows the lose look, and the screen
// runs on to the last panel and its continue.
TEST_F(EndGameScreenTest, WithoutTheWinCallALossStillShowsItsDeclarationAndTheLastPanel) {
    Load(EndGameResultType::Lose);
    const QuarloGoodsList payout = Goods({{"C", 100}});
    presenter->SetDeclarationData(&payout, 4, &payout, &payout);
    engine::Task<void> declaration = presenter->ShowEndGameDeclaration();
    Step();
    EXPECT_TRUE(InState("DeclarationLose"));
    EXPECT_TRUE(view->_userLoseLevelText->GameObject().ActiveInHierarchy());
    ASSERT_TRUE(Finish(declaration));
    ASSERT_TRUE(Finish(presenter->ShowLeaderBoard(true)));
    // The update-elements phase waits a frame before the trail.
    Step();
    ASSERT_TRUE(Finish(presenter->ShowTrail(0, true)));
    ASSERT_TRUE(Finish(presenter->ShowLastPanel(nullptr)));
    StepFrames(3);
    EXPECT_TRUE(InState("Last"));
    EXPECT_TRUE(view->_endGameContainer->ActiveInHierarchy());
    EXPECT_TRUE(view->_collectButtonText->GameObject().ActiveInHierarchy());
    EXPECT_EQ(Label(view->_collectButtonText), "Continue");
}

TEST_F(EndGameScreenTest, AWinWithoutAVideoZoneFilesOneReportAndOfflineOnlyLogsIt) {
    const std::string title =
        "The player won the game but the rewarded video failed to find an iZone matching its "
        "configured location RV2.";
    for (bool offline : {true, false}) {
        SCOPED_TRACE(offline ? "offline" : "online");
        mock->UseMockSocket = offline;
        Load(EndGameResultType::WinFromResign);
        button->zoneValid = false;
        const QuarloGoodsList offer = Goods({{"C", 100}});
        ASSERT_TRUE(Finish(presenter->ShowEndGameKelmoState(&offer)));
        EXPECT_EQ(button->videoEnded.Count(), 0u);
        // The offline run's Debug line is the only one.
        EXPECT_EQ(LinesWith(title + " No Rewarded Video On Player Victory"), 1u);
        engine::Destroy(&presenter->GameObject());
        Step();
    }
    ASSERT_TRUE(peer.WaitForRequests(1, std::chrono::seconds(10)));
    StepFrames(5);
    const auto reports = peer.Requests("/saveLog");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].body.find("No Rewarded Video On Player Victory"), std::string::npos);
    EXPECT_NE(reports[0].body.find("configured location RV2."), std::string::npos);
}

TEST_F(EndGameScreenTest, SkippingTheWinCallRenewsTheSourceAndTheDeclarationWaitsInFull) {
    Load(EndGameResultType::Win);
    const QuarloGoodsList offer = Goods({{"C", 100}});
    engine::Task<void> kelmo = presenter->ShowEndGameKelmoState(&offer);
    StepFor(engine::Milliseconds(300));
    presenter->SkipRequested();
    EXPECT_LT(TimeToFinish(kelmo), 0.1);
    EXPECT_FALSE(view->SkipCancelSource().IsCancellationRequested());
    EXPECT_FALSE(view->_skipContainer->ActiveSelf());

    presenter->SetDeclarationData(&offer, 2, &offer, nullptr);
    EXPECT_NEAR(TimeToFinish(presenter->ShowEndGameDeclaration()), 1.2, 0.1);
    EXPECT_TRUE(InState("DeclarationWin"));
}

TEST_F(EndGameScreenTest, SkippingTheDeclarationJumpsToTheTrailAFrameLaterAndEndsItsWait) {
    Load(EndGameResultType::Win);
    const QuarloGoodsList payout = Goods({{"C", 100}});
    ASSERT_TRUE(Finish(presenter->ShowEndGameKelmoState(&payout)));
    presenter->SetDeclarationData(&payout, 2, &payout, nullptr);
    engine::Task<void> declaration = presenter->ShowEndGameDeclaration();
    // The skip button shows after half a second, with its text.
    StepFor(engine::Milliseconds(600));
    EXPECT_TRUE(view->_skipContainer->ActiveSelf());
    EXPECT_TRUE(view->_skipContainerText->ActiveSelf());
    presenter->SkipRequested();
    EXPECT_FALSE(view->_skipContainer->ActiveSelf());
    // The jump comes a frame later, past the multiplication: the
    // leaderboard and the trail follow when asked for.
    EXPECT_FALSE(Anim().GetTriggerSet(GondelEndGameView::Skip01To03));
    EXPECT_TRUE(InState("DeclarationWin"));
    Step();
    EXPECT_TRUE(InState("Declared"));
    EXPECT_TRUE(declaration.Completed());
    ASSERT_TRUE(Finish(presenter->ShowLeaderBoard(false)));
    Step();
    // The source stays cancelled: the trail's wait ends at once, the steps
    // still move, and later skips do nothing.
    EXPECT_LT(TimeToFinish(presenter->ShowTrail(2, false)), 0.1);
    EXPECT_EQ(trailSteps, std::vector<int32_t>{2});
    presenter->SkipRequested();
    EXPECT_TRUE(view->SkipCancelSource().IsCancellationRequested());
}

TEST_F(EndGameScreenTest, WithBetsOnTheDeclarationAlsoWaitsTheMultiplication) {
    struct Case {
        bool bets;
        double seconds;
        const char* line;
        std::vector<device::HapticKind> haptics;
    };
    const Case cases[] = {
        {false, 1.2, "Start end game flow without bets", {}},
        // The clip, a frame, then the multiplication state's 0.8 s.
        {true,
         2.0,
         "Start end game flow with bets",
         {device::HapticKind::MediumImpact, device::HapticKind::LightImpact}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bets ? "bets" : "no bets");
        LogIn(1, c.bets);
        Load(EndGameResultType::Win);
        const QuarloGoodsList payout = Goods({{"C", 100}});
        ASSERT_TRUE(Finish(presenter->ShowEndGameKelmoState(&payout)));
        presenter->SetDeclarationData(&payout, 2, &payout, nullptr);
        const std::size_t before = device.Haptics().Entries().size();
        EXPECT_NEAR(TimeToFinish(presenter->ShowEndGameDeclaration()), c.seconds, 0.1);
        EXPECT_EQ(LinesWith(c.line), 1u);
        // The light haptic follows the sound after its delay.
        StepFor(engine::Milliseconds(300));
        std::vector<device::HapticKind> played;
        const auto& entries = device.Haptics().Entries();
        for (std::size_t i = before; i < entries.size(); ++i)
            played.push_back(entries[i].kind);
        EXPECT_EQ(played, c.haptics);
        engine::Destroy(&presenter->GameObject());
        Step();
    }
}

// The phases' calls with their frames between them, as the end-game step
// makes them: with bets the multiplication comes between the declaration and
// the leaderboard, and still the trail shows while its stage runs and the
// last panel comes last; a skipped declaration leads to the same.
TEST_F(EndGameScreenTest, TheStagesComeInTheirOrderWithBetsWithoutAndAfterASkip) {
    struct Case {
        const char* name;
        bool bets;
        bool skip;
    };
    const Case cases[] = {
        {"no bets", false, false}, {"bets", true, false}, {"skipped, bets", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogIn(1, c.bets);
        Load(EndGameResultType::Win);
        std::vector<std::string> stages;
        const auto note = [&](const char* stage) {
            if (InState(stage))
                stages.push_back(stage);
        };
        const QuarloGoodsList payout = Goods({{"C", 100}});
        ASSERT_TRUE(Finish(presenter->ShowEndGameKelmoState(&payout)));
        Step();
        presenter->SetDeclarationData(&payout, 2, &payout, nullptr);
        engine::Task<void> declaration = presenter->ShowEndGameDeclaration();
        Step();
        note("DeclarationWin");
        if (c.skip) {
            StepFor(engine::Milliseconds(600));
            presenter->SkipRequested();
        } else if (c.bets) {
            StepFor(engine::Milliseconds(1300));
            note("Multiplication");
        }
        ASSERT_TRUE(Finish(declaration));
        Step();
        ASSERT_TRUE(Finish(presenter->ShowLeaderBoard(true)));
        Step();
        engine::Task<void> trail = presenter->ShowTrail(3, false);
        Step();
        note("Trail");
        const engine::Transform* slot = view->_elementsContainer->Transform().FindByPath("Trail");
        ASSERT_NE(slot, nullptr);
        EXPECT_TRUE(slot->GameObject().ActiveInHierarchy()) << "the trail during its stage";
        ASSERT_TRUE(Finish(trail));
        EXPECT_EQ(trailSteps, std::vector<int32_t>{3});
        Step();
        ASSERT_TRUE(Finish(presenter->ShowLastPanel(nullptr)));
        Step();
        note("Last");
        const std::vector<std::string> expected =
            c.bets && !c.skip
                ? std::vector<std::string>{"DeclarationWin", "Multiplication", "Trail", "Last"}
                : std::vector<std::string>{"DeclarationWin", "Trail", "Last"};
        EXPECT_EQ(stages, expected);
        engine::Destroy(&presenter->GameObject());
        Step();
        trailSteps.clear();
    }
}

TEST_F(EndGameScreenTest, APaidVideoWhileThePhaseWaitsBadgesTheGoodsAndOpensTheGateLater) {
    Load(EndGameResultType::Win);
    const QuarloGoodsList payout = Payout();
    DeclareResult(payout);
    std::vector<std::string> awarded;
    auto awardedSubscription = GondelEndGamePresenter::OnRVAwarded().AddScoped(
        [&](const QuarloGoodsList* goods) { awarded.push_back(Codes(*goods)); });
    engine::Task<void> gate = presenter->GetCompletionButtonCTS().Task();

    const QuarloGoodsList paid = Goods({{"C", 1200}, {"G", 5}});
    button->EndVideo(true, &paid, 2.0f);
    EXPECT_EQ(awarded, std::vector<std::string>{"C1200 G5"});
    // A second report is not heard.
    button->EndVideo(true, &paid, 2.0f);
    EXPECT_EQ(button->videoEnded.Count(), 0u);

    // The gate opens 2.5 s later, once every popup was closed.
    bool closedFirst = false;
    int frames = 0;
    while (!gate.Completed() && frames < 400) {
        Step();
        ++frames;
        closedFirst =
            gate.Completed() && popups.calls == std::vector<std::string>{"RemoveAllPopups"};
    }
    EXPECT_NEAR(frames * engine::ToSeconds(kFrame), 2.5, 0.05);
    EXPECT_TRUE(closedFirst);

    // Credited once by the declaration with the balances, then handed on
    // without them; the panel stacks the paid goods and badges them.
    ASSERT_EQ(credits.size(), 2u);
    EXPECT_EQ(credits[1].goods, "C1200 G5");
    EXPECT_FALSE(credits[1].updateModel);
    EXPECT_EQ(Codes(view->EndgameAwardedGoods()), "C2400 G10 MissionToken2");
    std::vector<std::string> badges;
    for (QuarloGoodView* good : GoodViews(*view->_goodsPanelGroupView))
        badges.push_back(std::string(good->GoodType()) + ":" + Badge(*good));
    std::sort(badges.begin(), badges.end());
    EXPECT_EQ(badges, (std::vector<std::string>{"C:X2", "G:X2", "MissionToken:"}));
}

TEST_F(EndGameScreenTest, AFailedVideoMovesTheScreenOnWithoutGoods) {
    Load(EndGameResultType::Win);
    const QuarloGoodsList payout = Goods({{"C", 100}});
    DeclareResult(payout);
    int awarded = 0;
    auto awardedSubscription =
        GondelEndGamePresenter::OnRVAwarded().AddScoped([&](const QuarloGoodsList*) { ++awarded; });
    engine::Task<void> gate = presenter->GetCompletionButtonCTS().Task();
    button->EndVideo(false, nullptr, std::nullopt);
    EXPECT_NEAR(TimeToFinish(gate), 2.5, 0.05);
    EXPECT_EQ(awarded, 0);
    EXPECT_EQ(credits.size(), 1u);
    EXPECT_EQ(Codes(view->EndgameAwardedGoods()), "C100");
}

TEST_F(EndGameScreenTest, AVideoPaidBeforeTheDeclarationKeepsItsGoodsInTheList) {
    Load(EndGameResultType::Win);
    const QuarloGoodsList offer = Goods({{"C", 100}});
    ASSERT_TRUE(Finish(presenter->ShowEndGameKelmoState(&offer)));
    const QuarloGoodsList paid = Goods({{"G", 5}});
    button->EndVideo(true, &paid, std::nullopt);
    StepFrames(3);
    EXPECT_EQ(Codes(view->EndgameAwardedGoods()), "G5");
    const QuarloGoodsList payout = Goods({{"C", 100}, {"G", 2}});
    presenter->SetDeclarationData(&payout, 3, &payout, nullptr);
    StepFrames(3);
    EXPECT_EQ(Codes(view->EndgameAwardedGoods()), "G7 C100");
    ASSERT_EQ(credits.size(), 2u);
    EXPECT_EQ(credits[1].goods, "C100 G2");
    EXPECT_TRUE(credits[1].updateModel);
}

// After a level-up whose bonus holds coins, the popup's close refreshes the
// leaderboard once more and then moves the trail: the screen stays on the
// trail for that move, and the last panel still follows on its own call.
TEST_F(EndGameScreenTest, ALeaderboardRefreshAfterTheTrailKeepsTheTrailOnScreen) {
    Load(EndGameResultType::Lose);
    const QuarloGoodsList payout = Goods({{"C", 100}});
    presenter->SetDeclarationData(&payout, 4, &payout, &payout);
    ASSERT_TRUE(Finish(presenter->ShowEndGameDeclaration()));
    ASSERT_TRUE(Finish(presenter->ShowLeaderBoard(true)));
    Step();
    ASSERT_TRUE(Finish(presenter->ShowTrail(3, false)));
    StepFrames(3);
    ASSERT_TRUE(InState("Trail"));

    ASSERT_TRUE(Finish(presenter->ShowLeaderBoard(true)));
    StepFrames(3);
    EXPECT_TRUE(InState("Trail"));
    ASSERT_TRUE(Finish(presenter->UpdateTrail(7)));
    EXPECT_TRUE(InState("Trail"));
    EXPECT_TRUE(view->_antTrailViewHandler->GameObject().ActiveInHierarchy());
    EXPECT_EQ(trailSteps, (std::vector<int32_t>{3, 7}));

    ASSERT_TRUE(Finish(presenter->ShowLastPanel(nullptr)));
    StepFrames(3);
    EXPECT_TRUE(InState("Last"));
}

TEST_F(EndGameScreenTest, TheContinueGateAndTheLeaderboardCallsChangeNothingTwice) {
    Load(EndGameResultType::Win);
    engine::Task<void> gate = presenter->GetCompletionButtonCTS().Task();
    presenter->ContinueButtonClicked();
    presenter->ContinueButtonClicked();
    Step();
    EXPECT_TRUE(gate.Completed());
    // Both leaderboard calls end at once with one step of the animator.
    for (bool coins : {false, true}) {
        SCOPED_TRACE(coins);
        Anim().ResetTrigger(GondelEndGameView::NextStep);
        engine::Task<void> board = presenter->ShowLeaderBoard(coins);
        EXPECT_TRUE(board.Completed());
        EXPECT_TRUE(Anim().GetTriggerSet(GondelEndGameView::NextStep));
    }
}

TEST_F(EndGameScreenTest, TheTrailMovesOnlyWhenShownAndAskedFor) {
    struct Case {
        const char* name;
        bool shown;
        int32_t steps;
        bool avoidUpdatingSteps;
        double seconds;  // the trail clip's 1 s when shown, and a frame for the move
        std::vector<int32_t> moved;
    };
    const Case cases[] = {
        {"shown, steps", true, 4, false, 1.0, {4}},
        {"shown, the avatar stays", true, -1, true, 1.0, {}},
        {"shown, no experience", true, -1, false, 1.0, {}},
        {"the remote setting off", false, 4, false, 0.0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        trailShown = c.shown;
        trailSteps.clear();
        Load(EndGameResultType::Lose);
        EXPECT_NEAR(TimeToFinish(presenter->ShowTrail(c.steps, c.avoidUpdatingSteps)), c.seconds,
                    0.1);
        EXPECT_EQ(trailSteps, c.moved);
        ASSERT_TRUE(Finish(presenter->UpdateTrail(-1)));
        EXPECT_EQ(trailSteps, c.moved);
        engine::Destroy(&presenter->GameObject());
        Step();
    }
}

TEST_F(EndGameScreenTest, TheLevelUpSelectsTheHighestTableWhileTheScreenLives) {
    engine::GameObject::Create("Root")->AddComponent<GondelTablesRoot>();
    ASSERT_NE(
        dynamic_cast<GondelTableController*>(CoreManager::Instance()->CoreTableController.get()),
        nullptr);
    LogIn(1);
    Load(EndGameResultType::Win);
    GondelTableController::SelectedTableId() = "7";
    // The level-up step has written level 3: table 8 opens.
    users->PlatformUserModel()->SetLevel(3, 100, 0, true);
    GondelEndGameLevelUpPopUpPhase::OnLevelUp().Invoke();
    EXPECT_EQ(GondelTableController::SelectedTableId(), "8");
    EXPECT_EQ(GondelEndGameLevelUpPopUpPhase::OnLevelUp().Count(), 1u);

    // The multiplier of the selected table.
    auto table = std::make_shared<LobbyTableModel>();
    table->BetMultiplier = 2;
    CoreManager::Instance()->CoreTableController->SelectedTableModel = table;
    const QuarloGoodsList payout = Goods({{"C", 100}});
    presenter->SetDeclarationData(&payout, 3, &payout, nullptr);
    EXPECT_EQ(Label(view->_multiplicationText), "x2");

    engine::Destroy(&presenter->GameObject());
    Step();
    GondelTableController::SelectedTableId() = "7";
    GondelEndGameLevelUpPopUpPhase::OnLevelUp().Invoke();
    EXPECT_EQ(GondelTableController::SelectedTableId(), "7");
    EXPECT_EQ(GondelEndGameLevelUpPopUpPhase::OnLevelUp().Count(), 0u);
}

TEST_F(EndGameScreenTest, TheScoreGapPutsTheLeaderFirstAndBracketsNegativeScores) {
    struct Case {
        int32_t client, opponent;
        bool clientLeads;
        const char* clientText;
        const char* opponentText;
        const char* gap;
    };
    const Case cases[] = {
        {12, 20, false, "12", "20", "8"},
        {-3, -3, true, "(-3)", "(-3)", "0"},
        {20, -5, true, "20", "(-5)", "25"},
    };
    Load(EndGameResultType::Win);
    auto* gapView = presenter->GameObject().GetComponentInChildren<VoskPointGapEndGameView>(
        engine::IncludeInactive::Yes);
    ASSERT_NE(gapView, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.client) + " vs " + std::to_string(c.opponent));
        gapView->Init({{0, {"Avatar_F_1", c.client}}, {1, {"Avatar_M_2", c.opponent}}});
        const engine::Vector2 winner = gapView->_winnerTextPosition->AnchoredPosition();
        const engine::Vector2 loser = gapView->_looserTextPosition->AnchoredPosition();
        EXPECT_EQ(gapView->_clientPointsHolder->AnchoredPosition().x,
                  (c.clientLeads ? winner : loser).x);
        EXPECT_EQ(gapView->_opponentPointsHolder->AnchoredPosition().x,
                  (c.clientLeads ? loser : winner).x);
        EXPECT_EQ(gapView->_pointsGapImage->Sprite(),
                  c.clientLeads ? gapView->_positiveGapImage : gapView->_negativeGapImage);
        EXPECT_EQ(Label(gapView->_clientPoint), c.clientText);
        EXPECT_EQ(Label(gapView->_opponentPoints), c.opponentText);
        EXPECT_EQ(Label(gapView->_pointsGapText), c.gap);
    }
    // The tooltip closes by itself after 3 s; opening it again restarts that.
    gapView->OpenToolTip();
    StepFor(engine::Milliseconds(2000));
    gapView->OpenToolTip();
    StepFor(engine::Milliseconds(2500));
    EXPECT_TRUE(gapView->_toolTip->ActiveSelf());
    StepFor(engine::Milliseconds(600));
    EXPECT_FALSE(gapView->_toolTip->ActiveSelf());
}

TEST_F(EndGameScreenTest, TheBackToLobbyButtonFollowsTheButtonsSwitchAndLeavesTheMatch) {
    Load(EndGameResultType::Win);
    int left = 0;
    auto leaving = EndGamePresenter::OnGoToLobbyClicked().AddScoped([&] { ++left; });
    // The immediate last phase jumps to the last panel without the video.
    presenter->SkipAnimations();
    StepFrames(2);
    EXPECT_TRUE(InState("Last"));
    EXPECT_EQ(button->calls, std::vector<std::string>{"Hide"});
    engine::Button& back = *view->_backToLobbyButton;
    presenter->DisableButtons();
    EXPECT_FALSE(back.Click());
    presenter->EnableButtons();
    EXPECT_TRUE(view->_backToLobbyButtonNotification->ActiveSelf());
    presenter->SetBonusNotification();
    EXPECT_FALSE(view->_backToLobbyButtonNotification->ActiveSelf());
    EXPECT_TRUE(back.Click());
    EXPECT_EQ(left, 1);
}
