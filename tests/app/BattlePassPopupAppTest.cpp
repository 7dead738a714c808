// The pass popup in the whole app against the fake game server: a tap on the
// Lobby's pass panel opens the real popup over the peer's plan. On a fresh
// data folder with the first stage ready the tutorial runs and its claim
// reaches the server; otherwise the opening plays, a claimable tile claims at
// the server, the activate button offers the premium pass and "X" closes the
// popup, storing what it showed.
#include "AppStartupFixture.h"

#include <chrono>

#include "battlepass/QuarloBattlePassController.h"
#include "battlepass/model/BattlePassModel.h"
#include "battlepass/views/BattlePassPopupView.h"
#include "battlepass/views/BattlePassStageView.h"
#include "battlepass/views/BattlePassTierStepView.h"
#include "battlepass/views/BattlesPassStagesGenerator.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "gondel/lobby/GondelBattlePassLobbyPanelView.h"
#include "platform/contract/IQuarloPopupRef.h"
#include "support/PointerInjector.h"

namespace {

using namespace std::chrono_literals;
using Pass = FakeBattlePassServer;

// Opens the pass popup through the Lobby as a player would and gives the tests short ways to reach
// its parts. OpenFromPanel boots the app, taps the panel and keeps the popup's content in a field
// that the lookup helpers read, so it must succeed before any of them is called. Server answers a
// test needs are set before it, because it does the booting. The tests then tap with the pointer
// and check both the scene and the requests the fake server received.
class BattlePassPopupAppTest : public AppStartupFixture {
protected:
    // Boots to the Lobby and taps the pass panel; the popup's content.
    engine::GameObject* OpenFromPanel() {
        Boot();
        EXPECT_TRUE(ReachLobby());
        GondelBattlePassLobbyPanelView* panel = nullptr;
        // EXPECT rather than ASSERT, because GoogleTest's ASSERT macros can't be used in a
        // function that returns a value. A failure is recorded here and the null return makes the
        // caller stop.
        EXPECT_TRUE(PumpForGameTime(
            [&] {
                // Looked up anew on each check, so the pointer doesn't outlast a panel that has
                // gone.
                const auto panels = engine::FindObjectsOfType<GondelBattlePassLobbyPanelView>();
                panel = panels.empty() ? nullptr : panels.front();
                return panel != nullptr && BattlePassModel::Instance().IsInitialized() &&
                       panel->IsInteractable();
            },
            80s));
        if (panel == nullptr)
            return nullptr;
        StepFor(engine::Seconds(0.5));
        finger.Click(*panel->_holder.Get());
        QuarloBattlePassController& pass = *QuarloBattlePassController::Instance();
        EXPECT_TRUE(PumpForGameTime([&] { return pass.BattlePassPopupRef() != nullptr; }, 80s));
        if (pass.BattlePassPopupRef() == nullptr)
            return nullptr;
        popup = pass.BattlePassPopupRef()->Content();
        return popup;
    }
    // Gives null when the path isn't found; it reads popup without a check, so the popup must be
    // open.
    engine::GameObject* At(const std::string& path) const {
        engine::Transform* found = popup->Transform().FindByPath(path);
        return found != nullptr ? &found->GameObject() : nullptr;
    }
    BattlesPassStagesGenerator* Stages() const {
        return At("Stages/Viewport/Content")->GetComponent<BattlesPassStagesGenerator>();
    }
    // The stage counts from zero while the server's ids count from one: FreeTile(0) is claimed as
    // sOId "1" and FreeTile(1) as "2".
    BattlePassTierStepView* FreeTile(int stage) const {
        return Stages()->GetStage(stage)->GetTiles()[0].Get();
    }

    // Null until OpenFromPanel has opened the popup.
    engine::GameObject* popup = nullptr;
};

TEST_F(BattlePassPopupAppTest, OnAFreshDataFolderThePassTutorialRunsAndItsClaimReachesTheServer) {
    ASSERT_NE(OpenFromPanel(), nullptr);
    ASSERT_NE(popup->GetComponent<BattlePassPopupView>(), nullptr) << "the real pass popup";
    BattlePassTierStepView* free = FreeTile(0);
    engine::Transform* lifted = &At("Tutorial/Lifted")->Transform();
    // Both conditions matter: the tutorial moves the tile under the Lifted node, and the tap below
    // needs its button to be interactable.
    ASSERT_TRUE(PumpForGameTime(
        [&] {
            return free->Transform().Parent() == lifted &&
                   free->GetClaimButtonComponent()->Interactable();
        },
        40s));
    EXPECT_TRUE(At("Tutorial/Blocker")->ActiveInHierarchy());
    StepFor(engine::Seconds(0.5));
    finger.Click(free->GetClaimButtonComponent()->GameObject());
    ASSERT_TRUE(PumpForGameTime([&] { return !battlePass.Received(Pass::CLAIM).empty(); }, 40s));
    const engine::Json claim = battlePass.Received(Pass::CLAIM).front();
    EXPECT_EQ(claim.value("tOId", ""), "1");
    EXPECT_EQ(claim.value("sOId", ""), "1");
    // Leaving the Lifted node shows that the tutorial let go of the tile after the claim.
    EXPECT_NE(free->Transform().Parent(), lifted) << "the tutorial goes on to its next step";
}

TEST_F(BattlePassPopupAppTest, ThePopupOpensClaimsOffersThePassAndClosesStoringWhatItShowed) {
    // The first stage was collected at an earlier visit; the second is ready.
    engine::Json progress = Pass::DefaultProgress(true);
    // Index 1 is the second stage, the one whose free tile is tapped below. The edited progress is
    // set before OpenFromPanel, so the app meets it from its first request.
    progress["bTs"][0]["bSs"][1]["sTe"] = "C";
    progress["cSe"] = 2;
    progress["bBe"] = 200;
    battlePass.SetAnswer(Pass::GET_PROGRESS, progress);
    ASSERT_NE(OpenFromPanel(), nullptr);
    QuarloBattlePassController& pass = *QuarloBattlePassController::Instance();
    // Seen on first, then off. Waiting only for off could pass before the opening had begun, and
    // the taps below would then land while it holds them off.
    ASSERT_TRUE(PumpForGameTime([&] { return At("Blocker")->ActiveSelf(); }, 20s))
        << "the opening sequence holds taps off";
    ASSERT_TRUE(PumpForGameTime([&] { return !At("Blocker")->ActiveSelf(); }, 80s));
    EXPECT_FALSE(At("Tutorial/Blocker")->ActiveSelf()) << "no tutorial";
    StepFor(engine::Seconds(0.5));

    BattlePassTierStepView* second = FreeTile(1);
    ASSERT_TRUE(second->GetClaimButtonComponent()->GameObject().ActiveInHierarchy());
    finger.Click(second->GetClaimButtonComponent()->GameObject());
    ASSERT_TRUE(PumpForGameTime([&] { return !battlePass.Received(Pass::CLAIM).empty(); }, 40s));
    EXPECT_EQ(battlePass.Received(Pass::CLAIM).front().value("sOId", ""), "2");
    StepFor(engine::Seconds(2));

    finger.Click(*At("Purchase/Activate"));
    ASSERT_TRUE(PumpForGameTime([&] { return pass.ActivatePopupRef() != nullptr; }, 40s));
    StepFor(engine::Seconds(1));
    engine::GameObject* activate = pass.ActivatePopupRef()->Content();
    finger.Click(activate->Transform().FindByPath("Panel/Close")->GameObject());
    // The activate popup has to be gone before the pass popup's own Close is tapped.
    ASSERT_TRUE(PumpForGameTime([&] { return pass.ActivatePopupRef() == nullptr; }, 40s));
    StepFor(engine::Seconds(1));

    BattlePassModel& model = BattlePassModel::Instance();
    // Overwrites the stored stage just before closing, so a value saved earlier can't satisfy the
    // check below. With CurrentStage at 2, for example, the prefs read "2" again only if something
    // wrote it after this line.
    engine::Prefs::Store().SetString(BattlePassModel::BATTLEPASS_OLD_STAGE, "0");
    finger.Click(*At("Close"));
    ASSERT_TRUE(PumpForGameTime([&] { return pass.BattlePassPopupRef() == nullptr; }, 40s));
    EXPECT_EQ(engine::Prefs::Store().GetString(BattlePassModel::BATTLEPASS_OLD_STAGE),
              std::to_string(model.CurrentStage))
        << "the close stored what the popup showed";
}

}  // namespace
