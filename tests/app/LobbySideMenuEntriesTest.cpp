// The Lobby's side menu entries and social connect in the whole app: the
// menu icon slides the menu in with its social panel and entries, each
// reached by a tap; the settings and support popups they open, the connect
// popup whose press ends, on this platform, in the failure popup, and the
// send-logs entry of a build without a debug panel filing one report; and
// the menu with the support popup in the offline Lobby.
#include "AppStartupFixture.h"
#include "OfflineMatchFixture.h"

#include <chrono>
#include <filesystem>
#include <string>

#include "engine/render/SdlRenderer.h"
#include "engine/ui/Text.h"
#include "lobby/views/LobbySocialController.h"
#include "lobby/views/MenuPanelView.h"
#include "lobby/views/OpenMenuPanelButton.h"
#include "lobby/views/SettingsPopupView.h"
#include "lobby/views/SettingsToggleView.h"
#include "lobby/views/SocialConnectFailedPopupView.h"
#include "lobby/views/SocialConnectPopupView.h"
#include "lobby/views/SupportPopupView.h"
#include "support/UiTestHelpers.h"
#include "ui/GlobalUIView.h"
#include "ui/QuarloLoadingSocialOverlay.h"
#include "ui/QuarloPopupsManager.h"

namespace {

using namespace std::chrono_literals;

class LobbySideMenuEntriesTest : public AppStartupFixture {
protected:
    template <typename T>
    static T* OnlyActive() {
        for (T* view : engine::FindObjectsOfType<T>())
            if (view->GameObject().ActiveInHierarchy())
                return view;
        return nullptr;
    }
    // Taps the menu icon until the menu is open.
    bool OpenMenu(MenuPanelView& menu) {
        // The Lobby's entry animation after a popup closed, and the menu's
        // slide-out, end first.
        StepFor(engine::Seconds(1));
        OpenMenuPanelButton* icon = OnlyActive<OpenMenuPanelButton>();
        if (icon == nullptr)
            return false;
        finger.Click(icon->GameObject());
        return PumpForGameTime([&] { return menu.CatchesTaps() && !menu.IsCurrentlyAnimating(); },
                               20s);
    }
    bool Tap(engine::Transform& root, const std::string& path) {
        engine::Transform* found = root.FindByPath(path);
        if (found == nullptr)
            return false;
        finger.Click(found->GameObject());
        return true;
    }
    template <typename View>
    View* AwaitPopup() {
        View* view = nullptr;
        PumpForGameTime(
            [&] {
                view = QueuedPopup<View>();
                return view != nullptr && !view->IsAnimating();
            },
            40s);
        StepFor(engine::Seconds(1));
        return view;
    }
    static bool OverlayShown() {
        GlobalUIView* global = GlobalUIView::Instance();
        QuarloLoadingSocialOverlay* overlay = global ? global->SocialOverlay() : nullptr;
        return overlay != nullptr && overlay->GameObject().ActiveSelf();
    }
};

class OfflineSideMenuTest : public offline_match::OfflineModeTest {};

}  // namespace

TEST_F(LobbySideMenuEntriesTest, TheMenusEntriesOpenTheirPopupsByTaps) {
    engine::SdlRenderer* renderer = UseSnapshotRenderer(1920, 1080);
    const std::filesystem::path build = std::filesystem::path(GONDEL_SOURCE_DIR) / "build";
    Boot();
    ASSERT_TRUE(ReachLobby());
    ASSERT_EQ(MenuPanelView::Instances().size(), 1u);
    MenuPanelView* menu = MenuPanelView::Instances().front();
    engine::Transform& panel = menu->Transform();
    StepFor(engine::Seconds(2));
    ASSERT_TRUE(OpenMenu(*menu));
    for (const char* entry :
         {"Social", "Settings", "Support", "HowToPlay", "ContactUs", "FAQ", "SendLogs"}) {
        engine::Transform* found = panel.FindByPath(std::string("Panel/Entries/") + entry);
        ASSERT_NE(found, nullptr) << entry;
        EXPECT_TRUE(found->GameObject().ActiveInHierarchy()) << entry;
    }
    StepFor(engine::Seconds(1));
    if (renderer != nullptr)
        EXPECT_TRUE(renderer->Snapshot(build / "side-menu-entries.png"));

    // Settings: the settings popup with its four toggles; the menu slides out.
    ASSERT_TRUE(Tap(panel, "Panel/Entries/Settings"));
    SettingsPopupView* settings = AwaitPopup<SettingsPopupView>();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(engine::FindObjectsOfType<SettingsToggleView>().size(), 4u);
    EXPECT_FALSE(menu->CatchesTaps());
    settings->CloseButtonPressed();
    ASSERT_TRUE(PumpForGameTime([] { return QueuedPopup<SettingsPopupView>() == nullptr; }, 40s));

    // Support: the popup with the player's id and the version.
    ASSERT_TRUE(OpenMenu(*menu));
    ASSERT_TRUE(Tap(panel, "Panel/Entries/Support"));
    SupportPopupView* support = AwaitPopup<SupportPopupView>();
    ASSERT_NE(support, nullptr);
    EXPECT_EQ(Count("Side_menu:Button_clicked"), 1);
    EXPECT_EQ(support->_userIDText->GetText(), support->GetUserId());
    EXPECT_FALSE(support->GetUserId().empty());
    if (renderer != nullptr)
        EXPECT_TRUE(renderer->Snapshot(build / "support-popup.png"));
    finger.Click(support->_closeButton->GameObject());
    ASSERT_TRUE(PumpForGameTime([] { return QueuedPopup<SupportPopupView>() == nullptr; }, 40s));

    // The social panel's title opens the connect popup; a press there ends
    // in the failure popup, since every provider answers "not available".
    ASSERT_TRUE(OpenMenu(*menu));
    ASSERT_TRUE(Tap(panel, "Panel/Entries/Social/Title"));
    SocialConnectPopupView* connect = AwaitPopup<SocialConnectPopupView>();
    ASSERT_NE(connect, nullptr);
    if (renderer != nullptr)
        EXPECT_TRUE(renderer->Snapshot(build / "social-connect-popup.png"));
    ASSERT_TRUE(Tap(connect->Transform(), "Panel/Buttons/Facebook"));
    SocialConnectFailedPopupView* failed = AwaitPopup<SocialConnectFailedPopupView>();
    ASSERT_NE(failed, nullptr);
    EXPECT_EQ(Count(LobbySocialController::CONNECT_FINISHED_EVENT), 1);
    EXPECT_FALSE(OverlayShown());
    ASSERT_TRUE(Tap(failed->Transform(), "Panel/CloseButton"));
    connect = AwaitPopup<SocialConnectPopupView>();
    ASSERT_NE(connect, nullptr);
    ASSERT_TRUE(Tap(connect->Transform(), "Panel/CloseButton"));
    ASSERT_TRUE(
        PumpForGameTime([] { return QueuedPopup<SocialConnectPopupView>() == nullptr; }, 40s));

    // Send logs in a build without a debug panel: one report, no sheet.
    device.SetDebugPanelAvailable(false);
    const int reports = Reports();
    ASSERT_TRUE(OpenMenu(*menu));
    ASSERT_TRUE(Tap(panel, "Panel/Entries/SendLogs"));
    ASSERT_TRUE(PumpForGameTime([&] { return Reports() == reports + 1; }, 40s));
    EXPECT_FALSE(device.Called("DebugPanel.ShowIssueSheet()"));
}

// Offline nothing of the menu needs a server: the menu and the support
// popup open without an Error line (the fixture allows none) or a Warning.
TEST_F(OfflineSideMenuTest, TheMenuAndTheSupportPopupOpenOffline) {
    Boot();
    ASSERT_NE(PlayOffline(), nullptr);
    StepFor(engine::Seconds(5));
    ASSERT_EQ(MenuPanelView::Instances().size(), 1u);
    MenuPanelView* menu = MenuPanelView::Instances().front();
    OpenMenuPanelButton* icon = nullptr;
    for (OpenMenuPanelButton* found : engine::FindObjectsOfType<OpenMenuPanelButton>())
        if (found->GameObject().ActiveInHierarchy())
            icon = found;
    ASSERT_NE(icon, nullptr);
    finger.Click(icon->GameObject());
    ASSERT_TRUE(
        PumpForGameTime([&] { return menu->CatchesTaps() && !menu->IsCurrentlyAnimating(); }, 20s));
    engine::Transform* entry = menu->Transform().FindByPath("Panel/Entries/Support");
    ASSERT_NE(entry, nullptr);
    finger.Click(entry->GameObject());
    SupportPopupView* support = nullptr;
    ASSERT_TRUE(PumpForGameTime(
        [&] { return (support = QueuedPopup<SupportPopupView>()) != nullptr; }, 40s));
    StepFor(engine::Seconds(1));
    EXPECT_FALSE(support->_userIDText->GetText().empty());
    EXPECT_EQ(Logs().Count(engine::LogType::Warning), 0u);
}
