// The Lobby's widgets in the running app against the loopback peers: the
// lobby items' toggler follows the village's portal (in and out with taps
// from the pointer injector), the top-centre slot keeps the pass panel for
// the peer's active plan and hides it without one, and the play-button
// reminder shows for a beginner's crafting plan.
#include "AppStartupFixture.h"

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "crafting/controllers/QuarloCraftingController.h"
#include "crafting/views/BaseCraftingUIPortal.h"
#include "crafting/views/CraftingEnterButtonView.h"
#include "crafting/views/CraftingLeaveButtonView.h"
#include "crafting/views/CraftingLobbyViewToggler.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "gondel/lobby/GondelBattlePassLobbyPanelView.h"
#include "lobby/views/FeaturePriorityView.h"
#include "lobby/views/LobbyPlayButtonReminder.h"
#include "support/PointerInjector.h"
#include "support/UiTestHelpers.h"
#include "support/fake_server/FakeBattlePassServer.h"
#include "support/fake_server/FakeCraftingServer.h"

namespace {

using namespace std::chrono_literals;

class LobbyWidgetsAppTest : public AppStartupFixture {
protected:
    // Boots to the Lobby with its village placed.
    bool LobbyWithVillage() {
        Boot();
        if (!ReachLobby())
            return false;
        QuarloCraftingController* controller = QuarloCraftingController::Instance();
        return controller != nullptr &&
               PumpForGameTime([&] { return controller->VillageInstance() != nullptr; }, 120s);
    }
    static bool BubbleShown() {
        LobbyPlayButtonReminder* reminder = Only<LobbyPlayButtonReminder>();
        return reminder != nullptr && reminder->reminderObject &&
               reminder->reminderObject->ActiveInHierarchy();
    }
    static float Alpha(const CraftingLobbyViewToggler& toggler) {
        const auto* group = toggler.GameObject().GetComponent<engine::CanvasGroup>();
        return group != nullptr ? group->Alpha() : -1;
    }
};

TEST_F(LobbyWidgetsAppTest, ThePortalHidesTheLobbyWidgetsAndTheSlotKeepsThePassPanel) {
    engine::SdlRenderer* renderer = UseSnapshotRenderer(1280, 720);
    ASSERT_NE(renderer, nullptr);
    ASSERT_TRUE(LobbyWithVillage());
    StepFor(engine::Seconds(2));

    CraftingLobbyViewToggler* toggler = Only<CraftingLobbyViewToggler>();
    ASSERT_NE(toggler, nullptr);
    EXPECT_FLOAT_EQ(Alpha(*toggler), 1);
    GondelBattlePassLobbyPanelView* pass = Only<GondelBattlePassLobbyPanelView>();
    ASSERT_NE(pass, nullptr);
    EXPECT_TRUE(pass->GameObject().ActiveInHierarchy()) << "the peer's plan is active";
    EXPECT_NE(Only<LobbyPlayButtonReminder>(), nullptr);

    CraftingEnterButtonView* enter = Only<CraftingEnterButtonView>();
    ASSERT_NE(enter, nullptr);
    finger.Click(PointerInjector::ScreenCenterOf(enter->GameObject()));
    BaseCraftingUIPortal* portal = BaseCraftingUIPortal::Instance();
    ASSERT_NE(portal, nullptr);
    EXPECT_TRUE(portal->ShowingCrafting());
    StepFor(engine::Seconds(3));
    EXPECT_FLOAT_EQ(Alpha(*toggler), 0) << "in the village the lobby widgets are hidden";

    CraftingLeaveButtonView* leave = Only<CraftingLeaveButtonView>();
    ASSERT_NE(leave, nullptr);
    finger.Click(leave->button->GameObject());
    EXPECT_FALSE(portal->ShowingCrafting());
    StepFor(engine::Seconds(2));
    EXPECT_FLOAT_EQ(Alpha(*toggler), 1) << "back in the lobby they show again";
    EXPECT_TRUE(renderer->Snapshot(Snapshot("lobby-widgets.png")));
    // The peer's plan affords every structure: no reminder at any time.
    StepFor(engine::Seconds(12));
    EXPECT_FALSE(BubbleShown());
    EXPECT_EQ(WarningsAndErrors(), std::vector<std::string>{});
}

TEST_F(LobbyWidgetsAppTest, WithoutAnActivePlanTheSlotHidesThePassPanel) {
    battlePass.Refuse(FakeBattlePassServer::GET_PLAN);
    ASSERT_TRUE(LobbyWithVillage());
    StepFor(engine::Seconds(2));
    // The slot names the pass panel, which it has taken out.
    FeaturePriorityView* slot = Only<FeaturePriorityView>();
    ASSERT_NE(slot, nullptr);
    ASSERT_EQ(slot->_featureObjects.size(), 1u);
    ASSERT_TRUE(slot->_featureObjects.front());
    EXPECT_NE(slot->_featureObjects.front()->GetComponent<GondelBattlePassLobbyPanelView>(),
              nullptr);
    EXPECT_FALSE(slot->_featureObjects.front()->ActiveSelf());
}

// A beginner's plan (village 1, short of every structure): the reminder
// shows 10 s after the lobby's entry beside the play button, a tap closes
// it, and it comes again 10 s after a return from the village.
TEST_F(LobbyWidgetsAppTest, ABeginnersPlanShowsThePlayButtonReminderAfterTheEntryAndTheReturn) {
    engine::SdlRenderer* renderer = UseSnapshotRenderer(1280, 720);
    ASSERT_NE(renderer, nullptr);
    crafting.SetPeerBeginner();
    ASSERT_TRUE(LobbyWithVillage());
    ASSERT_TRUE(PumpForGameTime([] { return BubbleShown(); }, 120s));
    EXPECT_TRUE(renderer->Snapshot(Snapshot("lobby-play-reminder.png")));
    finger.Click(engine::Vector2{20, 360});
    EXPECT_FALSE(BubbleShown()) << "a tap closes it";

    CraftingEnterButtonView* enter = Only<CraftingEnterButtonView>();
    ASSERT_NE(enter, nullptr);
    finger.Click(PointerInjector::ScreenCenterOf(enter->GameObject()));
    StepFor(engine::Seconds(3));
    CraftingLeaveButtonView* leave = Only<CraftingLeaveButtonView>();
    ASSERT_NE(leave, nullptr);
    finger.Click(leave->button->GameObject());
    StepFor(engine::Seconds(9));
    EXPECT_FALSE(BubbleShown());
    EXPECT_TRUE(PumpForGameTime([] { return BubbleShown(); }, 40s));
    EXPECT_EQ(WarningsAndErrors(), std::vector<std::string>{});
}

}  // namespace
