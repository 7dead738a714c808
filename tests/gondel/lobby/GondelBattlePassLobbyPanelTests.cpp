// The game's battle pass lobby panel over the real pass controller and model
// that the fake server fills on loopback: the unlock flow of "BattlePass"
// starts it, another feature's does not; the comet after a match fetches the
// progress again only when the match sent battle-pass data, and consumes
// that record; the slot shows it only while the plan runs.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "battlepass/views/BattlePassViewsFixture.h"
#include "battlepass/views/LobbyBattlePassProgressBarWithLevelView.h"
#include "engine/ui/Text.h"
#include "gondel/lobby/GondelBattlePassLobbyPanelView.h"
#include "gondel/lobby/RegisterGondelLobbyTypes.h"
#include "gondel/lobby/root/GondelManager.h"
#include "gondel/rules/messages/BattlePassEndGameCommandDTO.h"
#include "ui/UnlockableFeaturesController.h"

namespace {

using Pass = FakeBattlePassServer;

class GondelBattlePassLobbyPanelTest : public BattlePassViewsFixture {
protected:
    void SetUp() override {
        BattlePassViewsFixture::SetUp();
        RegisterGondelLobbyTypes(engine::Types::Global());
    }
    // The game's shipped panel, as the Lobby scene places it.
    GondelBattlePassLobbyPanelView& MakePanel() {
        engine::GameObject* root = Place("Gondel/BattlePassLobbyPanel");
        auto* panel = root->GetComponent<GondelBattlePassLobbyPanelView>();
        EXPECT_NE(panel, nullptr);
        return *panel;
    }
    size_t ProgressRequests() const { return pass.Received(Pass::GET_PROGRESS).size(); }
};

TEST_F(GondelBattlePassLobbyPanelTest, OnlyThePasssUnlockFlowStartsThePanel) {
    StartPass();
    GondelBattlePassLobbyPanelView& panel = MakePanel();
    // The journey's controller made at login, after the Lobby was built:
    // the panel's first refresh subscribes to it.
    ASSERT_EQ(UnlockableFeaturesController::Existing(), nullptr) << "the panel makes none";
    UnlockableFeaturesController& unlocks = UnlockableFeaturesController::Instance();
    // Out of the lobby after the pass-ended flow, the panel waits.
    StepFrames(2);
    Model().OnPassEndedFlowCompleted.Invoke();
    StepFor(engine::Seconds(1));
    ASSERT_FALSE(panel.IsInteractable());
    ASSERT_FALSE(panel._holder->ActiveSelf());
    unlocks.OnUnlockComplete.Invoke("Missions");
    EXPECT_FALSE(panel.IsInteractable()) << "another feature's unlock changes nothing";
    EXPECT_FALSE(panel._holder->ActiveSelf());
    unlocks.OnUnlockComplete.Invoke("BattlePass");
    EXPECT_TRUE(panel.IsInteractable());
    EXPECT_TRUE(panel._holder->ActiveSelf());

    // The top-centre slot: shown while the plan runs.
    EXPECT_TRUE(panel.ShouldShow());
    Model().EndDate = BattlePassModel::GetCurrentUnixTimestamp() - 1;
    EXPECT_FALSE(panel.ShouldShow());
    panel.HideFeature();
    EXPECT_FALSE(panel.GameObject().ActiveSelf());
}

TEST_F(GondelBattlePassLobbyPanelTest, TheCometFetchesTheProgressOnlyAfterAMatchWithPassData) {
    StartPass();
    engine::GameObject::Create("GondelRoot")->AddComponent<GondelManager>();
    GondelManager& root = *GondelManager::Instance();
    GondelBattlePassLobbyPanelView& panel = MakePanel();
    StepFrames(2);
    const size_t before = ProgressRequests();

    panel.PlayPanelAnimationAfterComet();
    StepFor(engine::Seconds(1));
    EXPECT_EQ(ProgressRequests(), before) << "no battle-pass record: nothing fetched";

    // The match sent its record and the peer now counts more points: the
    // bar animates from the stored values to the progress fetched anew.
    root.SetBattlePassEndGameData(std::make_shared<BattlePassEndGameCommandDTO>());
    engine::Json progress = Pass::DefaultProgress();
    progress["csp"] = 60;
    pass.SetAnswer(Pass::GET_PROGRESS, progress);
    ASSERT_TRUE(Model().IsLobbyPrefsUpdated());
    panel.PlayPanelAnimationAfterComet();
    EXPECT_EQ(root.GetBattlePassEndGameData(), nullptr) << "the record is consumed";
    ASSERT_TRUE(
        PumpUntil([&] { return ProgressRequests() == before + 1; }, std::chrono::seconds(10)));
    ASSERT_TRUE(
        PumpUntil([&] { return Model().CurrentStageProgress == 60; }, std::chrono::seconds(10)));
    ASSERT_TRUE(StepUntil([&] { return Model().IsLobbyPrefsUpdated(); }, engine::Seconds(4)));
    EXPECT_EQ(panel._progressBarWithLevelView->progressText->GetText(),
              "60/" + std::to_string(Model().GetCurrentStageThreshold()));
    panel.PlayPanelAnimationAfterComet();
    StepFor(engine::Seconds(1));
    EXPECT_EQ(ProgressRequests(), before + 1) << "once per match";
}

TEST_F(GondelBattlePassLobbyPanelTest, BackFromAMatchThePanelsFirstLookAnimatesToTheNewProgress) {
    StartPass();
    engine::GameObject::Create("GondelRoot")->AddComponent<GondelManager>();
    GondelManager& root = *GondelManager::Instance();
    // The lobby is built again after the match, which sent its record; the
    // peer counts the match's points.
    root.SetBattlePassEndGameData(std::make_shared<BattlePassEndGameCommandDTO>());
    engine::Json progress = Pass::DefaultProgress();
    progress["csp"] = 45;
    pass.SetAnswer(Pass::GET_PROGRESS, progress);
    const size_t before = ProgressRequests();
    GondelBattlePassLobbyPanelView& panel = MakePanel();
    ASSERT_TRUE(
        PumpUntil([&] { return Model().CurrentStageProgress == 45; }, std::chrono::seconds(10)))
        << "the panel's look, once played, fetched the progress";
    EXPECT_EQ(ProgressRequests(), before + 1);
    EXPECT_EQ(root.GetBattlePassEndGameData(), nullptr);
    ASSERT_TRUE(StepUntil([&] { return Model().IsLobbyPrefsUpdated(); }, engine::Seconds(4)));
    EXPECT_EQ(panel._progressBarWithLevelView->progressText->GetText(),
              "45/" + std::to_string(Model().GetCurrentStageThreshold()));
}

}  // namespace
