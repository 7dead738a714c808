// The level-up phase over the shipped end-game screen and the shipped
// popups: the level-up bonus claimed at the fake game server through the
// real bonus controller, "GondelClaimBonusPopup" with the claimed goods,
// and what follows its close (trail, leaderboard, buttons, prize); the
// level written into the user, the battle pass's start through the root's
// hook, the wait for continue, and every path that must give the player
// the screen's buttons back.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "GondelEndGamePhasesFixture.h"
#include "battlepass/model/BattlePassModel.h"
#include "engine/data/DataTemplate.h"
#include "engine/ui/Button.h"
#include "gondel/FeltSnapshot.h"
#include "gondel/flow/endgame/GondelEndGameLevelUpPopUpPhase.h"
#include "gondel/flow/endgame/GondelEndGameMetaWIthUIPhasePhase.h"
#include "gondel/flow/endgame/GondelEndGameUpdateElementsPhase.h"
#include "lobby/model/QuarloBonusController.h"
#include "lobby/views/BonusAwardedPopupView.h"
#include "lobby/views/RegisterLobbyViewTypes.h"
#include "support/RecordingGoodsAdapter.h"
#include "ui/GlobalUIView.h"
#include "ui/QuarloPopupsManager.h"
#include "ui/UnlockableFeaturesController.h"

namespace {

using namespace std::chrono_literals;
using R = EndGameResultType;

class LevelUpPhaseTest : public GondelEndGamePhasesFixture {
protected:
    void SetUp() override {
        GondelEndGamePhasesFixture::SetUp();
        if (HasFatalFailure())
            return;
        RegisterLobbyViewTypes(engine::Types::Global());
        // The claim goes to the fake game server as the bonus host.
        QuarloConfig config = *QO::Config();
        ServerEnvironment prod(
            "Prod",
            {ServerDetails("User", peer.BaseUrl()), ServerDetails("Game", peer.BaseUrl()),
             ServerDetails("Bonuses", peer.BaseUrl())},
            false, true, "cloud-prod");
        prod.socketServer.ApplyTuningDefaults(prod.name);
        config.envs.envsList = {prod};
        QuarloConfigManager::Store(config);
        auto canvasTemplate = engine::DataTemplate::LoadFile(
            (std::filesystem::path(GONDEL_SOURCE_DIR) / "assets/templates/ui/GlobalCanvas.tpl.json")
                .string());
        ASSERT_TRUE(canvasTemplate);
        globalCanvas = canvasTemplate->Instantiate(nullptr);
        ASSERT_NE(globalCanvas, nullptr);
        ASSERT_TRUE(StepUntil(
            [] {
                return GlobalUIView::Instance() != nullptr && GlobalUIView::Instance()->IsLoaded();
            },
            engine::Seconds(5)));
        popups = QuarloPopupsManager::Instance();
        ASSERT_NE(popups, nullptr);
        QO::C().Bonus().SetGameAdapters(&goodsAdapter, nullptr);
        QO::C().Bonus().Init();
        ASSERT_NO_FATAL_FAILURE(LogIn());
        GondelEndGameLevelUpPopUpPhase::BattlePassInitializer() = [this] { ++battlePassStarts; };
        // The task lines below are Debug ones.
        QuarloLogger::SetMinLoggingLevel(LoggingLevel::Debug);
    }
    void TearDown() override {
        GondelEndGameLevelUpPopUpPhase::BattlePassInitializer() = nullptr;
        GondelEndGameStepFixture::TearDown();
    }

    // "F2" of a level-up to level 5 (10 of 100), its bonus of coins (none
    // when 0) and bonusXp experience; or no level-up.
    void SetLevelUp(int64_t coins, int32_t bonusXp, bool levelUp = true) {
        engine::Json document = {{"uId", 1}};
        if (levelUp) {
            document["lDa"] = {{"xp", 10}, {"xTd", 100}, {"lel", 5}};
            engine::Json goods = engine::Json::array();
            if (coins != 0)
                goods.push_back({{"gTe", "C"}, {"id", 0}, {"quy", coins}});
            goods.push_back({{"gTe", "EG"}, {"id", 0}, {"quy", 2}});
            if (bonusXp != 0)
                goods.push_back({{"gTe", "X"}, {"id", 0}, {"quy", bonusXp}});
            engine::Json bonus = engine::Json::object();
            bonus["bTe"] = 3;
            bonus["gLt"] = std::move(goods);
            document["bos"] = engine::Json::array();
            document["bos"].push_back(std::move(bonus));
        }
        record->EndMatchData =
            std::make_shared<EndMatchCommandDTO>("777", GondelEndMatchData::FromJson(document));
    }
    // The screen as the declaration leaves it for a level-up: buttons off.
    GondelEndGamePresenter& Screen() {
        GondelEndGamePresenter& screen = Load(R::Win);
        screen.DisableButtons();
        return screen;
    }
    bool ButtonsOn() const { return view->_backToLobbyButton->Interactable(); }
    BonusAwardedPopupView* Popup() const {
        if (popups->ShownPopups() == 0)
            return nullptr;
        engine::GameObject* top = popups->Queue().front();
        return top != nullptr && top->Name() == "GondelClaimBonusPopup"
                   ? top->GetComponent<BonusAwardedPopupView>()
                   : nullptr;
    }
    std::size_t Claims() const {
        // Every claim of the level-up bonus the server saw.
        std::size_t n = 0;
        for (const engine::Json& body : server.Received("claimBonusPrize"))
            n += body.value("bTe", engine::Json(0)) == 3 ? 1 : 0;
        return n;
    }
    std::size_t Boards() {
        return Logs().CountContaining(
            "The level-up bonus held coins: the leaderboard is refreshed");
    }

    RecordingGoodsAdapter goodsAdapter;
    engine::GameObject* globalCanvas = nullptr;
    QuarloPopupsManager* popups = nullptr;
    int battlePassStarts = 0;
};

// A bonus with coins: claimed once at the server, shown in the popup, the
// level written before OnLevelUp; once the popup closes, the leaderboard
// with coins, the trail by the bonus's and the match's experience, the
// buttons; the phase itself ends on continue.
TEST_F(LevelUpPhaseTest, ABonusWithCoinsIsClaimedShownAndFollowedByTheTrailOnClose) {
    server.SetLevelUpClaimCoins(500);
    SetEndGame(WinFrame());
    record->EndGameData()->SpecificPhasePayoutData.Exp = 7;
    SetLevelUp(500, 3);
    GondelEndGamePresenter& screen = Screen();
    std::vector<int32_t> levelsSeen;
    auto raised = GondelEndGameLevelUpPopUpPhase::OnLevelUp().AddScoped(
        [&] { levelsSeen.push_back(User().GetLevel()); });
    auto& phase = MakePhase<GondelEndGameLevelUpPopUpPhase>();
    engine::Task<void> started = StartOn(phase, &screen);
    ASSERT_TRUE(PumpUntil([&] { return Popup() != nullptr; }, 20s));
    EXPECT_EQ(Claims(), 1u);
    EXPECT_EQ(Codes(Popup()->Goods()), "C500");
    EXPECT_EQ(levelsSeen, std::vector<int32_t>{5});
    EXPECT_EQ(User().GetLevelTotalXP(), 100);
    EXPECT_EQ(User().GetXPInLevel(), 10);
    EXPECT_FALSE(ButtonsOn()) << "not before the popup closed";
    const std::size_t boards = Boards();
    trailSteps.clear();

    Popup()->OnButtonPress();
    ASSERT_TRUE(PumpUntil([&] { return ButtonsOn(); }, 20s));
    EXPECT_EQ(Boards() - boards, 1u);
    EXPECT_EQ(trailSteps, std::vector<int32_t>{10}) << "the bonus's 3 and the match's 7";
    EXPECT_EQ(popups->OnLastPopupClosedFinish.Count(), 0u) << "the handler ran once and left";
    EXPECT_FALSE(started.Completed()) << "the phase waits for continue";
    screen.ContinueButtonClicked();
    EXPECT_TRUE(Finish(started, 1));
    EXPECT_EQ(Claims(), 1u);
}

// Without a coins good the leaderboard is left alone; a continue pressed
// before the popup closed ends the phase, and the close still brings the
// buttons back.
TEST_F(LevelUpPhaseTest, ABonusWithoutCoinsMovesTheTrailWithoutTheLeaderboard) {
    SetEndGame(WinFrame());
    SetLevelUp(0, 3);
    GondelEndGamePresenter& screen = Screen();
    auto& phase = MakePhase<GondelEndGameLevelUpPopUpPhase>();
    engine::Task<void> started = StartOn(phase, &screen);
    ASSERT_TRUE(PumpUntil([&] { return Popup() != nullptr; }, 20s));
    screen.ContinueButtonClicked();
    EXPECT_TRUE(Finish(started, 1)) << "ends on continue before the popup-closed work";
    const std::size_t boards = Boards();
    trailSteps.clear();
    Popup()->OnButtonPress();
    ASSERT_TRUE(PumpUntil([&] { return ButtonsOn(); }, 20s));
    EXPECT_EQ(Boards() - boards, 0u);
    EXPECT_FALSE(trailSteps.empty()) << "the trail still moves";
}

// A continue pressed on the result before the level-up phase has claimed
// (a lost match shows its continue at once): the popup still comes over the
// result, and the phase, which the last panel follows, ends only once the
// popup's close has moved the trail and given the buttons back.
TEST_F(LevelUpPhaseTest, AContinuePressedBeforeTheClaimTakesEffectAfterThePopup) {
    server.SetLevelUpClaimCoins(500);
    SetEndGame(WinFrame());
    SetLevelUp(500, 0);
    GondelEndGamePresenter& screen = Screen();
    screen.ContinueButtonClicked();
    auto& phase = MakePhase<GondelEndGameLevelUpPopUpPhase>();
    engine::Task<void> started = StartOn(phase, &screen);
    ASSERT_TRUE(PumpUntil([&] { return Popup() != nullptr && !Popup()->IsAnimating(); }, 20s));
    StepFrames(10);
    EXPECT_FALSE(started.Completed()) << "not while the popup shows";
    trailSteps.clear();
    Popup()->OnButtonPress();
    ASSERT_TRUE(Finish(started, 10)) << "the early continue counts once the popup closed";
    // Its close was followed through first: the trail, then the buttons.
    EXPECT_TRUE(ButtonsOn());
    EXPECT_FALSE(trailSteps.empty());
    EXPECT_EQ(Claims(), 1u);
}

// The battle pass: an uninitialised one is started once through the
// root's hook; a running one is not started again; without the hook
// nothing starts, with a Debug line.
TEST_F(LevelUpPhaseTest, TheBattlePassStartsOnlyWhenNotRunningAndThroughTheHook) {
    SetEndGame(WinFrame());
    SetLevelUp(0, 0, false);
    struct Case {
        const char* name;
        bool running;
        bool hook;
        int starts;
    };
    for (const Case c : {Case{"not running", false, true, 1}, Case{"running", true, true, 0},
                         Case{"no hook", false, false, 0}}) {
        SCOPED_TRACE(c.name);
        battlePassStarts = 0;
        BattlePassModel& pass = BattlePassModel::Instance();
        pass.SetPlanID(c.running ? 3 : -1);
        pass.CurrentProgress = c.running ? 10 : -1;
        if (!c.hook)
            GondelEndGameLevelUpPopUpPhase::BattlePassInitializer() = nullptr;
        auto& phase = MakePhase<GondelEndGameLevelUpPopUpPhase>();
        phase.CheckBattlePassUnlock();
        EXPECT_EQ(battlePassStarts, c.starts);
        EXPECT_EQ(Logs().CountContaining("No battle-pass initializer is set"), c.hook ? 0u : 1u);
    }
}

// Every way the phase's work can end gives the buttons back: no level-up
// goods, a payout without goods (no claim), a return past the time-out
// during the claim, a failed claim, a popup-closed guard that fails (which
// also leaves the event), and a popup that could not be made.
struct ButtonsPath {
    const char* name;
    bool levelUpGoods;
    bool payoutWithoutGoods;
    bool timeoutDuringClaim;
    bool failedClaim;
    bool guardFails;
    bool noPopupsManager;
    std::size_t claims;
};

class LevelUpButtonsTest : public LevelUpPhaseTest,
                           public ::testing::WithParamInterface<ButtonsPath> {};

TEST_P(LevelUpButtonsTest, EveryPathThatEndsTheWorkEnablesTheButtons) {
    const ButtonsPath& c = GetParam();
    if (c.noPopupsManager)
        ExpectErrors({"could not be made"});
    SetEndGame(WinFrame());
    SetLevelUp(c.levelUpGoods ? 500 : 0, 0, c.levelUpGoods);
    if (c.payoutWithoutGoods) {
        record->EndGameData()->PayoutDataFromServer().GoodsList.Goods.clear();
        record->EndGameData()->PayoutDataFromServer().Coins = 5;
    }
    if (c.failedClaim)
        server.Handle("claimBonusPrize", [](const TestHttpPeer::Request&, const engine::Json&) {
            return FakeGameServer::Failure(9, "no bonus");
        });
    if (c.timeoutDuringClaim || c.noPopupsManager)
        server.DelayAnswers("claimBonusPrize", 300);
    GondelEndGamePresenter& screen = Screen();
    auto& phase = MakePhase<GondelEndGameLevelUpPopUpPhase>();
    engine::Task<void> started = StartOn(phase, &screen);
    if (c.timeoutDuringClaim)
        phase.SetTimeout(true);
    if (c.noPopupsManager) {
        engine::Destroy(globalCanvas);
        Step();
    }
    if (c.guardFails) {
        ASSERT_TRUE(PumpUntil([&] { return Popup() != nullptr; }, 20s));
        record->SetEndGameData(nullptr);
        Popup()->OnButtonPress();
    }
    ASSERT_TRUE(PumpUntil([&] { return ButtonsOn(); }, 20s));
    PumpUntil([] { return false; }, 300ms);
    EXPECT_EQ(Claims(), c.claims);
    // After a failed claim the close of the last popup (the error popup)
    // still runs the popup-closed work.
    if (!c.noPopupsManager) {
        EXPECT_EQ(popups->OnLastPopupClosedFinish.Count(), c.failedClaim ? 1u : 0u);
    }
    if (c.timeoutDuringClaim) {
        EXPECT_TRUE(Finish(started, 1)) << "timed out: no wait for continue";
    } else {
        EXPECT_FALSE(started.Completed());
        screen.ContinueButtonClicked();
        EXPECT_TRUE(Finish(started, 1));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Paths, LevelUpButtonsTest,
    ::testing::Values(ButtonsPath{"NoLevelUpGoods", false, false, false, false, false, false, 0},
                      ButtonsPath{"PayoutWithoutGoods", true, true, false, false, false, false, 0},
                      ButtonsPath{"TimeOutDuringTheClaim", true, false, true, false, false, false,
                                  1},
                      ButtonsPath{"FailedClaim", true, false, false, true, false, false, 1},
                      ButtonsPath{"GuardFails", true, false, false, false, true, false, 1},
                      ButtonsPath{"NoPopup", true, false, false, false, false, true, 1}),
    [](const ::testing::TestParamInfo<ButtonsPath>& info) { return std::string(info.param.name); });

}  // namespace

namespace {

class LevelUpSnapshotTest : public FeltSnapshot<LevelUpPhaseTest> {};

// What a player sees: the claim popup over the won declaration, then the
// last panel after collect and continue.
TEST_F(LevelUpSnapshotTest, TheClaimPopupOverTheScreenThenTheLastPanel) {
    if (renderer == nullptr)
        GTEST_SKIP() << "no offscreen renderer";
    server.SetLevelUpClaimCoins(500);
    SetEndGame(WinFrame());
    SetLevelUp(500, 0);
    GondelEndGamePresenter& screen = Screen();
    const QuarloGoodsList payout = Goods({{"C", 100}});
    ASSERT_TRUE(Finish(screen.ShowEndGameKelmoState(&payout), 10));
    screen.SetDeclarationData(&payout, 5, &payout, &payout);
    ASSERT_TRUE(Finish(screen.ShowEndGameDeclaration(), 10));
    // The start-up screen went long before a match ends.
    GlobalUIView::Instance()->ToggleStartupScreen(false, false);
    auto& elements = MakePhase<GondelEndGameUpdateElementsPhase>();
    // Started in a frame's tasks, as the end-game step starts it: the
    // leaderboard's stage and the trail's come a frame apart.
    ASSERT_TRUE(Finish(StartInAFrame(elements, &screen), 10));
    auto& phase = MakePhase<GondelEndGameLevelUpPopUpPhase>();
    engine::Task<void> started = StartOn(phase, &screen);
    ASSERT_TRUE(PumpUntil([&] { return Popup() != nullptr; }, 20s));
    StepFor(engine::Seconds(1));
    Snapshot("level-up.png");
    Popup()->OnButtonPress();
    ASSERT_TRUE(PumpUntil([&] { return ButtonsOn(); }, 20s));
    screen.ContinueButtonClicked();
    ASSERT_TRUE(Finish(started, 1));
    // The popups' canvas has nothing more to show.
    engine::Destroy(globalCanvas);
    Step();
    auto& last = MakePhase<GondelEndGameMetaWIthUIPhasePhase>();
    ASSERT_TRUE(Finish(StartOn(last, &screen), 10)) << "a level-up does not wait again";
    StepFrames(10);
    EXPECT_TRUE(InState("Last"));
    Snapshot("end-game-last.png");
}

}  // namespace
