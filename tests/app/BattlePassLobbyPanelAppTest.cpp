// The battle pass panel of the real Lobby scene in the whole app against the
// fake game server: it shows the peer's plan under the top bar once the pass
// has loaded, and a tap on it asks the server for the progress and opens the
// pass popup.
#include "AppStartupFixture.h"

#include <chrono>

#include "battlepass/QuarloBattlePassController.h"
#include "battlepass/model/BattlePassModel.h"
#include "battlepass/views/BattlePassLobbyPanelSkinView.h"
#include "battlepass/views/LobbyBattlePassProgressBarWithLevelView.h"
#include "engine/core/Destroy.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Text.h"
#include "gondel/lobby/GondelBattlePassLobbyPanelView.h"
#include "gondel/lobby/root/GondelManager.h"
#include "gondel/rules/messages/BattlePassEndGameCommandDTO.h"
#include "support/PointerInjector.h"

namespace {

using namespace std::chrono_literals;

class BattlePassLobbyPanelAppTest : public AppStartupFixture {};

TEST_F(BattlePassLobbyPanelAppTest, ThePanelShowsThePlanAndATapOpensThePass) {
    Boot();
    ASSERT_TRUE(ReachLobby());
    GondelBattlePassLobbyPanelView* panel = nullptr;
    ASSERT_TRUE(PumpForGameTime(
        [&] {
            const auto panels = engine::FindObjectsOfType<GondelBattlePassLobbyPanelView>();
            panel = panels.empty() ? nullptr : panels.front();
            return panel != nullptr && BattlePassModel::Instance().IsInitialized() &&
                   panel->IsInteractable();
        },
        80s));
    ASSERT_TRUE(panel->_holder->ActiveInHierarchy());
    EXPECT_TRUE(panel->ShouldShow());
    StepFor(engine::Seconds(0.5));
    auto* title = panel->_skinView->_panelTitletextHolder->GetComponentInChildren<engine::Text>();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetText(), "Season 1") << "the peer's lobby skin names the season";

    QuarloBattlePassController& pass = *QuarloBattlePassController::Instance();
    const size_t asks = battlePass.Received(FakeBattlePassServer::GET_PROGRESS).size();
    const engine::Vector2 at = PointerInjector::ScreenCenterOf(*panel->_holder.Get());
    EXPECT_EQ(PointerInjector::Hit(at), panel->_holder.Get()) << "nothing lies over the panel";
    PointerInjector pointer([this] { Step(); });
    pointer.Click(at);
    ASSERT_TRUE(PumpForGameTime([&] { return pass.BattlePassPopupRef() != nullptr; }, 80s));
    EXPECT_EQ(battlePass.Received(FakeBattlePassServer::GET_PROGRESS).size(), asks + 1)
        << "the tap asked the server for the progress first";
}

// The record a match's battle-pass message leaves with the game root: the
// panel of the Lobby built after the match asks the server for the progress
// once, as its first look ends, and animates the bar to it, storing what it
// shows.
TEST_F(BattlePassLobbyPanelAppTest, AMatchsPassRecordMakesThePanelFetchAndAnimateOnce) {
    Boot();
    ASSERT_TRUE(ReachLobby());
    GondelBattlePassLobbyPanelView* panel = nullptr;
    ASSERT_TRUE(PumpForGameTime(
        [&] {
            const auto panels = engine::FindObjectsOfType<GondelBattlePassLobbyPanelView>();
            panel = panels.empty() ? nullptr : panels.front();
            return panel != nullptr && panel->IsInteractable();
        },
        80s));
    StepFor(engine::Seconds(1));
    BattlePassModel& model = BattlePassModel::Instance();
    ASSERT_TRUE(model.IsLobbyPrefsUpdated());
    const size_t asks = battlePass.Received(FakeBattlePassServer::GET_PROGRESS).size();

    engine::Json progress = FakeBattlePassServer::DefaultProgress();
    progress["csp"] = 70;
    battlePass.SetAnswer(FakeBattlePassServer::GET_PROGRESS, progress);
    GondelManager::Instance()->SetBattlePassEndGameData(
        std::make_shared<BattlePassEndGameCommandDTO>());
    // Back from the match the Lobby's panel is a new one: it is built in
    // the old one's place.
    engine::Transform* place = panel->GameObject().Transform().Parent();
    engine::Destroy(&panel->GameObject());
    Step();
    engine::GameObject* rebuilt =
        engine::Templates::Instantiate("Gondel/BattlePassLobbyPanel", place);
    ASSERT_NE(rebuilt, nullptr);
    panel = rebuilt->GetComponent<GondelBattlePassLobbyPanelView>();
    ASSERT_TRUE(PumpForGameTime([&] { return model.CurrentStageProgress == 70; }, 80s));
    ASSERT_TRUE(PumpForGameTime([&] { return model.IsLobbyPrefsUpdated(); }, 80s));
    EXPECT_EQ(battlePass.Received(FakeBattlePassServer::GET_PROGRESS).size(), asks + 1);
    EXPECT_EQ(GondelManager::Instance()->GetBattlePassEndGameData(), nullptr);
    EXPECT_EQ(panel->_progressBarWithLevelView->progressText->GetText(),
              "70/" + std::to_string(model.GetCurrentStageThreshold()));
    model.OnRefreshModel.Invoke();
    StepFor(engine::Seconds(2));
    EXPECT_EQ(battlePass.Received(FakeBattlePassServer::GET_PROGRESS).size(), asks + 1)
        << "the record is spent";
}

}  // namespace
