// The hand-over popup from the tutorial to the crafting village, opened
// through the real popups manager over the real Lobby with its village
// portal: the completion over HTTP to the peer, the close, the first
// session's funnel events and the lobby's entry animation.
#include "AppStartupFixture.h"

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "crafting/model/QuarloCraftingModel.h"
#include "crafting/views/BaseCraftingUIPortal.h"
#include "engine/core/Destroy.h"
#include "engine/render/SdlRenderer.h"
#include "engine/storage/Prefs.h"
#include "engine/tasks/Forget.h"
#include "gondel/presentation/tutorial/FTUETransferToCraftingView.h"
#include "lobby/manager/LobbyAnimationController.h"
#include "platform/analytics/QuarloFirstSessionEventSendingManager.h"
#include "platform/contract/QuarloPopupAddMode.h"
#include "support/UiTestHelpers.h"

namespace {

using namespace std::chrono_literals;

constexpr const char* POPUP = "CraftingFtueLobbyPopup";
constexpr const char* END = "LD:500_Crafting_FTUE_end";
constexpr const char* LEAVE = "LD:550_Crafting_FTUE_Leave_Crafting";

class CraftingFtueHandoverTest : public AppStartupFixture {
protected:
    // Boots to the Lobby with its portal and opens the popup there; the
    // popup once its entry animation has ended, or null.
    FTUETransferToCraftingView* OpenOverLobby(bool boot = true) {
        if (boot) {
            Boot();
            if (!ReachLobby())
                return nullptr;
        }
        if (!PumpForGameTime([] { return BaseCraftingUIPortal::Instance() != nullptr; }, 120s))
            return nullptr;
        StepFor(engine::Seconds(2));
        engine::Forget(
            QuarloPopupsManager::Instance()->CreatePopup(POPUP, QuarloPopupAddMode::AddToQueueEnd,
                                                         true, true, false, false, true),
            "test.CreatePopup");
        FTUETransferToCraftingView* popup = nullptr;
        PumpForGameTime(
            [&] {
                popup = QueuedPopup<FTUETransferToCraftingView>();
                return popup != nullptr && !popup->IsAnimating();
            },
            40s);
        StepFor(engine::Seconds(0.5));
        return popup;
    }
    // Taps the popup's button and waits until the popup has gone.
    bool PressAndAwaitClose(FTUETransferToCraftingView& popup) {
        engine::Transform* button = popup.Transform().FindDeepChild("OpenCrafting");
        if (button == nullptr)
            return false;
        finger.Click(button->GameObject());
        return PumpForGameTime([] { return QueuedPopup<FTUETransferToCraftingView>() == nullptr; },
                               40s);
    }
    // Enters the village and leaves it again, each to its end.
    void EnterAndLeave(BaseCraftingUIPortal& portal) {
        portal.Enter();
        StepFor(engine::Seconds(3));
        portal.Leave();
        StepFor(engine::Seconds(2));
    }
    std::vector<std::string> DebugLinesWith(const std::string& text) {
        std::vector<std::string> lines;
        for (const auto& line : Logs().Lines())
            if (line.message.find(text) != std::string::npos)
                lines.push_back(line.message);
        return lines;
    }
};

// In the first session: the popup brings the lobby's entry animation back
// over it; the button completes the village's tutorial on the peer, closes
// the popup and sends "LD:500"; leaving the village twice sends "LD:550"
// once.
TEST_F(CraftingFtueHandoverTest, TheFirstSessionCompletesClosesAndFollowsOneLeave) {
    engine::SdlRenderer* renderer = UseSnapshotRenderer(1280, 720);
    ASSERT_NE(renderer, nullptr);
    FTUETransferToCraftingView* popup = OpenOverLobby();
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(LobbyAnimationController::Instance(), nullptr);
    EXPECT_TRUE(LobbyAnimationController::Instance()->LobbyShown())
        << "the popup plays the lobby's entry after its own";
    EXPECT_TRUE(renderer->Snapshot(std::filesystem::path(GONDEL_SOURCE_DIR) / "build" /
                                   "crafting-ftue-handover.png"));
    ASSERT_NE(QO::M().User(), nullptr);
    ASSERT_TRUE(QO::M().User()->FirstSession());

    ASSERT_TRUE(PressAndAwaitClose(*popup));
    EXPECT_EQ(crafting.BodiesOf(FakeCraftingServer::FTUE).size(), 1u);
    EXPECT_EQ(Count(END), 1);
    EXPECT_EQ(Count(LEAVE), 0);

    BaseCraftingUIPortal* portal = BaseCraftingUIPortal::Instance();
    ASSERT_NE(portal, nullptr);
    EnterAndLeave(*portal);
    EnterAndLeave(*portal);
    EXPECT_EQ(Count(LEAVE), 1);
    const std::vector<std::string> funnel = Funnel();
    const auto end = std::find(funnel.begin(), funnel.end(), END);
    const auto leave = std::find(funnel.begin(), funnel.end(), LEAVE);
    EXPECT_TRUE(end < leave) << "the end comes before the leave";
}

// A later session: the completion and the close, but no funnel event and
// nothing subscribed to the village's leave.
TEST_F(CraftingFtueHandoverTest, ALaterSessionCompletesAndClosesWithoutFunnelOrSubscription) {
    engine::Prefs::Store().SetInt(QuarloFirstSessionEventSendingManager::PREFS_HAPTICS_ENABLED, 1);
    server.SetPlayer("uId", 4242);
    engine::Prefs::Store().SetInt("4242_FirstSession", 0);
    FTUETransferToCraftingView* popup = OpenOverLobby();
    ASSERT_NE(popup, nullptr);
    ASSERT_FALSE(QO::M().User()->FirstSession());
    BaseCraftingUIPortal* portal = BaseCraftingUIPortal::Instance();
    ASSERT_NE(portal, nullptr);
    const std::size_t listeners = portal->OnBeginLeaveAnimation().Count();

    ASSERT_TRUE(PressAndAwaitClose(*popup));
    EXPECT_EQ(crafting.BodiesOf(FakeCraftingServer::FTUE).size(), 1u);
    EXPECT_EQ(portal->OnBeginLeaveAnimation().Count(), listeners);
    EnterAndLeave(*portal);
    EXPECT_EQ(Count(END), 0);
    EXPECT_EQ(Count(LEAVE), 0);
}

// A refused completion still closes the popup and sends "LD:500".
TEST_F(CraftingFtueHandoverTest, ARefusedCompletionStillClosesAndSendsTheEnd) {
    crafting.Refuse(FakeCraftingServer::FTUE, 1);
    // The crafting comms report the refusal themselves.
    ExpectErrors({"setFtueCompleted"});
    FTUETransferToCraftingView* popup = OpenOverLobby();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(PressAndAwaitClose(*popup));
    EXPECT_EQ(crafting.BodiesOf(FakeCraftingServer::FTUE).size(), 1u);
    EXPECT_EQ(Count(END), 1);
}

// A lobby whose portal is gone: the completion, the close and "LD:500"
// still come, with a Debug line instead of the subscription; without the
// lobby's animation controller the popup opens with a Debug line instead
// of the entry animation.
TEST_F(CraftingFtueHandoverTest, WithoutAPortalOrLobbyAnimationTheHandOverStillEnds) {
    Boot();
    ASSERT_TRUE(ReachLobby());
    ASSERT_TRUE(PumpForGameTime([] { return BaseCraftingUIPortal::Instance() != nullptr; }, 120s));
    ASSERT_NE(LobbyAnimationController::Instance(), nullptr);
    engine::Destroy(LobbyAnimationController::Instance());
    Step();
    ASSERT_EQ(LobbyAnimationController::Instance(), nullptr);
    FTUETransferToCraftingView* popup = OpenOverLobby(false);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(DebugLinesWith("No lobby animation").size(), 1u);
    engine::Destroy(&BaseCraftingUIPortal::Instance()->GameObject());
    Step();
    ASSERT_EQ(CraftingUIPortalSlot::Instance(), nullptr);
    ASSERT_TRUE(PressAndAwaitClose(*popup));
    EXPECT_EQ(crafting.BodiesOf(FakeCraftingServer::FTUE).size(), 1u);
    EXPECT_EQ(Count(END), 1);
    EXPECT_EQ(DebugLinesWith("No village portal").size(), 1u);
}

}  // namespace
