// The battle pass lobby panel on its shipped template over the real
// controller and model that the fake server fills on loopback: the panel's
// states and badge, the level-up callbacks (through a panel that records its
// virtual slots as the derived panels override them), the start animations,
// the taps, the loading time-out and retry, the ended flow, the skin's
// title; and the snapshot of the panel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BattlePassViewsFixture.h"
#include "battlepass/views/BattlePassLobbyLoadingView.h"
#include "battlepass/views/BattlePassLobbyPanelSkinView.h"
#include "battlepass/views/BattlePassLobbyPanelView.h"
#include "battlepass/views/LobbyBattlePassProgressBarWithLevelView.h"
#include "engine/anim/Animator.h"
#include "engine/core/Destroy.h"
#include "engine/render/SdlRenderer.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "goods/kinds/GoodCoins.h"
#include "goods/kinds/GoodCrown.h"
#include "support/PointerInjector.h"

namespace {

using Pass = FakeBattlePassServer;
using Visual = BattlePassLobbyPanelVisualState;

// A panel as the derived panels use it: its triggers recorded.
class RecordingLobbyPanel : public BattlePassLobbyPanelView {
public:
    void TriggerAnimation(Visual state) override {
        triggered.push_back(state);
        BattlePassLobbyPanelView::TriggerAnimation(state);
    }
    std::vector<Visual> triggered;
};

class BattlePassLobbyPanelTest : public BattlePassViewsFixture {
protected:
    BattlePassLobbyPanelView* PlacePanel() {
        engine::GameObject* root = Place("BattlePass/LobbyPanel");
        auto* panel = root != nullptr ? root->GetComponent<BattlePassLobbyPanelView>() : nullptr;
        EXPECT_NE(panel, nullptr);
        return panel;
    }
    static bool InState(BattlePassLobbyPanelView* panel, const std::string& state) {
        return panel->_animator->GetCurrentStateInfo(0).IsName(state);
    }
    static void StoreLobby(int64_t stage, int64_t progress) {
        engine::Prefs::Store().SetString(BattlePassModel::LOBBY_OLD_STAGE_KEY,
                                         std::to_string(stage));
        engine::Prefs::Store().SetString(BattlePassModel::LOBBY_OLD_PROGRESS_KEY,
                                         std::to_string(progress));
    }
    engine::GameObject* Child(const std::string& name) {
        return &MakeRect(ui.canvasObject->Transform(), name, {0, 0, 100, 100}).GameObject();
    }
    size_t ProgressRequests() const { return pass.Received(Pass::GET_PROGRESS).size(); }
};

TEST_F(BattlePassLobbyPanelTest, ThePanelShowsItsStateAndTheBadge) {
    StartPass();
    Model().UncollectedSteps = 0;
    BattlePassLobbyPanelView* panel = PlacePanel();
    Step();
    EXPECT_TRUE(panel->IsInteractable());
    EXPECT_TRUE(panel->_holder->ActiveSelf());
    EXPECT_EQ(panel->CurrentState(), BattlePassLobbyPanelState::SimpleProgression);
    EXPECT_FALSE(panel->_notificationIcon->ActiveSelf());
    Step();
    EXPECT_TRUE(InState(panel, "SimpleProgression"));

    // A refresh with a stage to collect: the badge and its look.
    Model().UncollectedSteps = 1;
    Model().OnRefreshModel.Invoke();
    Step();
    EXPECT_EQ(panel->CurrentState(), BattlePassLobbyPanelState::InCompletedNoFirstTimeRewards);
    EXPECT_TRUE(panel->_notificationIcon->ActiveSelf());
    EXPECT_TRUE(InState(panel, "InCompletedNoFirstTimeRewards"));

    // The vault in progress, the popup last at stage 3 of 5: still regular
    // stages to animate, then the completed look with the bar's vault look.
    Model().Tiers[0].Steps.resize(5);
    Model().PlanState = "C";
    Model().VaultState = "I";
    Model().OldStage = 3;
    EXPECT_EQ(panel->GetViewState(0), BattlePassLobbyPanelState::SimpleProgression);
    const auto completed = panel->GetViewState(2);
    EXPECT_EQ(completed, Model().IsVaultLocked() ? BattlePassLobbyPanelState::CompletedFreemium
                                                 : BattlePassLobbyPanelState::CompletedPremium);
    EXPECT_EQ(static_cast<int>(panel->CurrentVisualState()), static_cast<int>(completed));
    Step();
    EXPECT_TRUE(panel->_progressBarWithLevelView->_animator->GetCurrentStateInfo(0).IsName(
        BattlePassProgressBarWithLevelView::BONUS_BANK_PRIZE_STATE_NAME));
}

TEST_F(BattlePassLobbyPanelTest, EachVaultFillShortOfTheCurrentOneLevelsUp) {
    StartPass();
    Model().PlanState = "C";
    Model().VaultState = "I";
    Model().OldVaultBulk = 2;
    Model().VaultCompletedBulkCount = 5;
    Model().OldStage = 10;
    StoreLobby(11, 0);
    engine::GameObject* root = Child("Panel");
    auto& panel = root->AddComponent<RecordingLobbyPanel>();
    const std::vector<Visual> levelUp = {Visual::LevelUp, Model().IsVaultLocked()
                                                              ? Visual::CompletedFreemium
                                                              : Visual::CompletedPremium};
    for (int32_t iteration = 0; iteration < 3; ++iteration) {
        panel.triggered.clear();
        panel.OnLevelUp(iteration, 3);
        EXPECT_EQ(panel.triggered, levelUp) << "iteration " << iteration;
    }
    panel.triggered.clear();
    panel.OnLevelUp(3, 3);
    EXPECT_TRUE(panel.triggered.empty()) << "the fill reached: neither";
}

TEST_F(BattlePassLobbyPanelTest, TheStartAnimationRunsFromTheStoredValuesToTheFetchedProgress) {
    StartPass();
    BattlePassLobbyPanelView* panel = PlacePanel();
    StepFrames(2);
    ASSERT_TRUE(Model().IsLobbyPrefsUpdated()) << "the controller stored them at start-up";
    sounds.played.clear();
    auto nothing = panel->AnimateStartPanelAnimation();
    EXPECT_TRUE(nothing.Completed()) << "equal values: no animation";

    // Goods without a crown: nothing; with one: the animation runs.
    StoreLobby(1, 20);
    QuarloGoodsList coins;
    coins.AddGood(GoodCoins(100, 0));
    Model().OnGoodsAdded.Invoke(coins);
    StepFor(engine::Seconds(2.5));
    EXPECT_FALSE(Model().IsLobbyPrefsUpdated());
    QuarloGoodsList crowns;
    crowns.AddGood(GoodCrown(30, 0));
    Model().OnGoodsAdded.Invoke(crowns);
    StepFor(engine::Seconds(4));
    EXPECT_TRUE(Model().IsLobbyPrefsUpdated());

    // After a match: the peer's new progress, animated from the stored
    // values and stored.
    engine::Json progress = Pass::DefaultProgress();
    progress["cSe"] = 2;
    progress["csp"] = 150;
    pass.SetAnswer(Pass::GET_PROGRESS, progress);
    auto fetch = Controller().SendBattlePassGetUserPlanProgressCommand();
    ASSERT_TRUE(PumpUntil([&] { return fetch.Completed(); }, std::chrono::seconds(10)));
    ASSERT_FALSE(Model().IsLobbyPrefsUpdated());
    auto animation = panel->AnimateStartPanelAnimation();
    ASSERT_TRUE(StepUntil([&] { return animation.Completed(); }, engine::Seconds(6)));
    EXPECT_TRUE(Model().IsLobbyPrefsUpdated());
    EXPECT_EQ(Model().GetLobbyOldStage(false), 3);
    EXPECT_EQ(panel->_progressBarWithLevelView->progressText->GetText(),
              "150/" + std::to_string(Model().GetCurrentStageThreshold()));

    // The vault started since the lobby showed a regular stage: the stored
    // values move to the vault's start first.
    Model().PlanState = "C";
    Model().VaultState = "I";
    StoreLobby(Model().GetStepsAmount(), 0);
    ASSERT_TRUE(Model().LobbyShouldTransitionFromRegularToVaultStages());
    panel->InitSecondPhaseAnimation();
    EXPECT_EQ(Model().GetLobbyOldStage(true), Model().GetStepsAmount() + 1);
    EXPECT_FALSE(Model().LobbyShouldTransitionFromRegularToVaultStages());
    StepFor(engine::Seconds(2));
}

TEST_F(BattlePassLobbyPanelTest, TwoTapsFetchOnceAndOpenOnePopup) {
    StartPass();
    BattlePassLobbyPanelView* panel = PlacePanel();
    StepFrames(2);
    const size_t before = ProgressRequests();
    // The answer takes longer than the two taps, whatever the machine's pace.
    server.DelayAnswers(Pass::GET_PROGRESS, 1000, Pass::PREFIX);
    PointerInjector pointer([this] { Step(); });
    pointer.Click(*panel->_holder.Get());
    pointer.Click(*panel->_holder.Get());
    ASSERT_TRUE(PumpUntil([&] { return !popups.overlays.empty() && !panel->IsFetchingData(); },
                          std::chrono::seconds(10)));
    StepFrames(3);
    EXPECT_EQ(ProgressRequests(), before + 1);
    ASSERT_EQ(popups.overlays.size(), 1u);
    EXPECT_EQ(popups.overlays[0].addMode, QuarloPopupAddMode::AddToQueueEnd);
    ASSERT_FALSE(haptics.presets.empty());
    EXPECT_FLOAT_EQ(haptics.presets.back().amplitude, 0.156f);
}

TEST_F(BattlePassLobbyPanelTest, TheLoadingWaitFailsRetriesAndEndsWhenThePanelStarts) {
    // Before the pass is loaded: the wait runs out, then a retry waits again.
    BattlePassLobbyPanelView* panel = PlacePanel();
    Step();
    EXPECT_FALSE(panel->IsInteractable());
    StepFor(engine::Seconds(9.9));
    EXPECT_FALSE(InState(panel, "LoadingFailed"));
    StepFor(engine::Seconds(0.3));
    EXPECT_TRUE(InState(panel, "LoadingFailed"));
    panel->_loadingView->OnRetryActionClicked();
    Step();
    EXPECT_TRUE(InState(panel, "Reload"));
    StepFor(engine::Seconds(10.2));
    EXPECT_TRUE(InState(panel, "LoadingFailed")) << "counting again";

    // A panel started before its time-out never fails.
    engine::Destroy(&panel->GameObject());
    BattlePassLobbyPanelView* second = PlacePanel();
    StepFor(engine::Seconds(1));
    StartPass();
    second->StartInitView();
    StepFor(engine::Seconds(12));
    EXPECT_FALSE(InState(second, "LoadingFailed"));
    EXPECT_TRUE(second->_holder->ActiveSelf());
}

TEST_F(BattlePassLobbyPanelTest, TheEndedFlowExitsAndALaterInitShowsThePanelAgain) {
    StartPass();
    BattlePassLobbyPanelView* panel = PlacePanel();
    StepFrames(2);
    Model().OnPassEndedFlowCompleted.Invoke();
    Step();
    EXPECT_FALSE(panel->IsInteractable());
    EXPECT_TRUE(InState(panel, "Exit"));
    const size_t before = ProgressRequests();
    panel->OpenBattlePassAction();
    StepFor(engine::Seconds(0.3));
    EXPECT_TRUE(panel->_holder->ActiveSelf()) << "the exit clip still plays";
    StepFor(engine::Seconds(0.3));
    EXPECT_FALSE(panel->_holder->ActiveSelf());
    EXPECT_EQ(ProgressRequests(), before) << "taps are ignored";
    EXPECT_TRUE(popups.overlays.empty());
    panel->Init();
    EXPECT_TRUE(panel->_holder->ActiveSelf());
    EXPECT_TRUE(panel->IsInteractable());

    // A panel destroyed during its exit wait is never touched.
    Model().OnPassEndedFlowCompleted.Invoke();
    BattlePassLobbyPanelView* other = PlacePanel();
    StepFrames(2);
    Model().OnPassEndedFlowCompleted.Invoke();
    engine::Destroy(&other->GameObject());
    Logs().Clear();
    StepFor(engine::Seconds(1));
    EXPECT_EQ(Logs().Count(engine::LogType::Error), 0u);
    EXPECT_EQ(Logs().Count(engine::LogType::Warning), 0u);
}

TEST_F(BattlePassLobbyPanelTest, TheSkinsFirstTextBecomesTheTitleInPlace) {
    StartPass();
    BattlePassLobbyPanelView* panel = PlacePanel();
    StepFrames(2);
    auto* skin = panel->_skinView.Get();
    ASSERT_NE(skin->CurrentBundleSkin(), nullptr) << "the lobby skin of the peer's content";
    EXPECT_FALSE(skin->_defaultHolder->ActiveSelf());
    engine::Transform& holder = skin->_panelTitletextHolder->Transform();
    Step();
    ASSERT_EQ(holder.ChildCount(), 1);
    auto* title = holder.GetChild(0)->GameObject().GetComponent<engine::Text>();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetText(), "Season 1");

    // In place: a text moved there keeps where it stood on screen.
    engine::GameObject* other = Child("OtherSkin");
    engine::GameObject* label = Child("Label");
    label->AddComponent<engine::Text>().SetText("Moved");
    label->Transform().SetParent(&other->Transform(), engine::KeepWorld::No);
    const engine::Vector3 where = label->Transform().Position();
    skin->ChangePlanTitleToBundleTitle(other);
    Step();
    ASSERT_EQ(holder.ChildCount(), 1);
    EXPECT_EQ(holder.GetChild(0), &label->Transform());
    EXPECT_NEAR(label->Transform().Position().x, where.x, 0.01f);
    EXPECT_NEAR(label->Transform().Position().y, where.y, 0.01f);

    // A skin without a text keeps the title.
    skin->ChangePlanTitleToBundleTitle(Child("Bare"));
    Step();
    ASSERT_EQ(holder.ChildCount(), 1);
    EXPECT_EQ(holder.GetChild(0), &label->Transform());
}

// For a look: build/bp-lobby-panel.png, the panel with the peer's skin and
// title at stage 1 with 20 of 100 points.
TEST_F(BattlePassLobbyPanelTest, Snapshot) {
    engine::SdlRenderer* renderer = UseOffscreenRenderer(1920, 1080);
    if (renderer == nullptr)
        GTEST_SKIP() << "no offscreen renderer";
    StartPass();
    goods.show = true;
    StoreLobby(1, 20);
    PlacePanel();
    StepFor(engine::Seconds(0.5));
    EXPECT_TRUE(renderer->Snapshot(SnapshotPath("bp-lobby-panel.png")));
}

}  // namespace
