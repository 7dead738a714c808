// The Lobby's tab row in the whole app against the fake game server: the
// scene's panel builds when the lobby's features are ready, the lobby waits
// for it (not for its time-out), "Tables" is shown first with its
// neighbours loaded, the badges follow the login, and a click on the shop's
// tab slides to its page. Offscreen snapshots of both are written to
// build/lobby-tabs.png and build/lobby-tabs-shop.png for a look.
#include "AppStartupFixture.h"

#include <chrono>
#include <filesystem>
#include <string>

#include "engine/core/Time.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gondel/lobby/root/GondelIMS.h"
#include "lobby/ILobbyTabsPanel.h"
#include "lobby/tabs/TabsButtonView.h"
#include "lobby/tabs/TabsPanelView.h"
#include "lobby/tabs/TabsScreenView.h"
#include "support/UiTestHelpers.h"

namespace {

using namespace std::chrono_literals;

using LobbyTabsPanelTest = AppStartupFixture;

}  // namespace

TEST_F(LobbyTabsPanelTest, TheLobbyShowsTheTabRowWithTablesAndAClickOpensTheShop) {
    engine::SdlRenderer* renderer = UseSnapshotRenderer(1920, 1080);
    Boot();
    // When the scene's panel reports its build, and when the lobby is done.
    double builtAt = -1;
    double doneAt = -1;
    engine::ScopedSubscription built;
    engine::ScopedSubscription done;
    bool hookedPanel = false;
    bool hookedLobby = false;
    ASSERT_TRUE(PumpForGameTime(
        [&] {
            TabsPanelView* shown = TabsPanelView::Instance();
            if (shown != nullptr && !hookedPanel) {
                hookedPanel = true;
                built =
                    shown->OnTabsBuildComplete().AddScoped([&] { builtAt = engine::Time::Time(); });
            }
            QuarloLobbyManager* lobby = Lobby();
            if (lobby != nullptr && !hookedLobby) {
                hookedLobby = true;
                done =
                    lobby->OnInitializationDone.AddScoped([&] { doneAt = engine::Time::Time(); });
            }
            return doneAt >= 0;
        },
        120s));
    ASSERT_GE(builtAt, 0);
    EXPECT_LT(doneAt - builtAt, 1.0);
    // The lobby's wait left no handler on the panel (this test's own stays).
    ASSERT_NE(TabsPanelView::Instance(), nullptr);
    EXPECT_EQ(TabsPanelView::Instance()->OnTabsBuildComplete().Count(), 1u);

    TabsPanelView* panel = TabsPanelView::Instance();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(LobbyTabsPanelSlot::Instance(), static_cast<ILobbyTabsPanel*>(panel));
    const auto roots = engine::FindObjectsOfType<GondelIMS>();
    ASSERT_EQ(roots.size(), 1u);
    EXPECT_EQ(roots.front()->tabsPanelView.Get(), static_cast<engine::Component*>(panel));

    const std::vector<std::string> names = {"Missions", "Albums", "Tables", "IMSBuyPage",
                                            "Leaderboard"};
    ASSERT_EQ(panel->TabScreens().size(), names.size());
    ASSERT_EQ(panel->TabButtons().size(), names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(panel->TabScreens()[i]->TabName(), names[i]);
        // The window of "Tables": its page and the two beside it.
        EXPECT_EQ(panel->TabScreens()[i]->HasContent(), i >= 1 && i <= 3) << names[i];
        EXPECT_NE(panel->TabButtons()[i]->tabIcon->Sprite(), nullptr) << names[i];
    }
    EXPECT_EQ(panel->CurrentTabIndex(), 2);
    TabsButtonView& tables = *panel->TabButtons()[2];
    EXPECT_TRUE(tables.nameHolder->ActiveSelf());
    EXPECT_EQ(tables.tabNameTop->GetText(), "Tables");
    // No hourly bonus in the peer's login: no badge on the shop.
    TabsButtonView& shop = *panel->TabButtons()[3];
    EXPECT_FALSE(shop.notificationIcon->ActiveSelf());
    // The peer's login brings a new weekly mission: the missions tab says so.
    TabsButtonView& missions = *panel->TabButtons()[0];
    EXPECT_TRUE(missions.notificationIcon->ActiveSelf());
    EXPECT_EQ(missions.notificationAmountText->GetText(), "!");

    // Nothing of the panel's was logged as a warning or an error.
    for (const auto& line : Logs().Lines()) {
        if (line.type == engine::LogType::Log)
            continue;
        for (const char* panelWords : {"Tab screen", "Tab button", "tab status", "navigate to tab",
                                       "for tab", "of tab", "Tab panel", "feature name:"})
            EXPECT_EQ(line.message.find(panelWords), std::string::npos) << line.message;
    }

    if (renderer == nullptr)
        GTEST_SKIP() << "no offscreen renderer for the snapshots";
    StepFor(engine::Seconds(1));
    const auto build = std::filesystem::path(GONDEL_SOURCE_DIR) / "build";
    EXPECT_TRUE(renderer->Snapshot(build / "lobby-tabs.png"));

    finger.Click(shop.GameObject());
    StepFor(engine::Seconds(1));
    EXPECT_EQ(panel->CurrentTabIndex(), 3);
    EXPECT_EQ(shop.tabNameTop->GetText(), "Shop");
    EXPECT_TRUE(panel->TabScreens()[4]->HasContent());
    EXPECT_FALSE(panel->TabScreens()[1]->HasContent());
    EXPECT_TRUE(renderer->Snapshot(build / "lobby-tabs-shop.png"));
}
