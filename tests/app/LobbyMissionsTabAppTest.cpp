// The Lobby's missions tab in the whole app against the loopback peers, as
// gondel-peer serves it: the login unlocks "Missions", a tap on its tab
// button slides to the page, whose daily tab, challenge panel, weekly panel
// and genie panel show the peer's missions; the tab tracker tells the
// mission controller (through the lobby manager's wiring) when the player
// arrives and leaves; the mission group holds the peer's "MB" banner.
// Offline the tab shows its no-missions state without an Error line.
// Snapshots: build/lobby-missions-tab.png (the daily tab and the challenge
// panel), build/lobby-weekly-panel.png, build/lobby-genie-panel.png,
// build/lobby-missions-offline.png.
#include "AppStartupFixture.h"
#include "OfflineMatchFixture.h"

#include <chrono>
#include <filesystem>
#include <string>

#include "engine/core/Find.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/ScrollRect.h"
#include "lobby/missions/LobbyChallengeInProgressPanelView.h"
#include "lobby/missions/LobbyDailyMissionMainView.h"
#include "lobby/missions/MissionGroupViewComponent.h"
#include "lobby/missions/MissionTabTracker.h"
#include "lobby/missions/MissionTabView.h"
#include "lobby/tabs/TabsButtonView.h"
#include "lobby/tabs/TabsPanelView.h"
#include "messaging/banners/QuarloIMSBannerView.h"
#include "missions/views/ChallengeGenieMainView.h"
#include "missions/views/ChallengesMainPanelView.h"
#include "missions/views/DailyChallengeActiveView.h"
#include "missions/views/DailyChallengeMainView.h"
#include "missions/views/WeeklyMissionView.h"
#include "support/PointerInjector.h"
#include "support/UiTestHelpers.h"
#include "support/fake_server/FakeMissionsServer.h"
#include "ui/UnlockableFeaturesController.h"

namespace lobby_missions_tab_app_test {

using namespace std::chrono_literals;

class LobbyMissionsTabAppTest : public AppStartupFixture {
protected:
    void BootAsThePeer() {
        const engine::Json peerMissions = FakeMissionsServer::PeerMissions(3 * 24 * 3600);
        missions.SetLoginMissions(peerMissions);
        missions.SetMissions(peerMissions);
        server.SetLoginIms(
            FakeGameServer::ReadJsonFile(GONDEL_SOURCE_DIR "/tests/peer/ims_sample.json"));
        Boot();
        ASSERT_TRUE(ReachLobby());
        panel = TabsPanelView::Instance();
        ASSERT_NE(panel, nullptr);
        ASSERT_EQ(panel->TabButtons().size(), 5u);
        missionsButton = panel->TabButtons()[0].Get();
        ASSERT_NE(missionsButton, nullptr);
        // Once the start-up screen has faded out, a press reaches the button.
        const engine::Vector2 centre =
            PointerInjector::ScreenCenterOf(missionsButton->GameObject());
        ASSERT_TRUE(PumpForGameTime(
            [&] {
                const engine::GameObject* hit = PointerInjector::Hit(centre);
                return hit != nullptr &&
                       hit->GetComponentInParent<TabsButtonView>() == missionsButton;
            },
            40s));
    }
    MissionTabView* Page() const {
        const auto tabs = engine::FindObjectsOfType<MissionTabView>();
        return tabs.size() == 1 ? tabs.front() : nullptr;
    }
    void Snapshot(engine::SdlRenderer* renderer, const char* name) {
        if (renderer == nullptr)
            return;
        StepFor(engine::Seconds(1));
        EXPECT_TRUE(renderer->Snapshot(std::filesystem::path(GONDEL_SOURCE_DIR) / "build" / name));
    }

    TabsPanelView* panel = nullptr;
    TabsButtonView* missionsButton = nullptr;
};

TEST_F(LobbyMissionsTabAppTest, TheMissionsTabShowsThePeersMissionsAndTellsTheControllerWhenLeft) {
    engine::SdlRenderer* renderer = UseSnapshotRenderer(1920, 1080);
    BootAsThePeer();
    ASSERT_FALSE(panel->GetButtonLockedState(0));

    finger.Click(missionsButton->GameObject());
    ASSERT_TRUE(
        PumpForGameTime([&] { return panel->CurrentTabIndex() == 0 && Page() != nullptr; }, 40s));
    StepFor(engine::Seconds(2));
    MissionTabView* tab = Page();
    ASSERT_NE(tab, nullptr);
    auto* daily = dynamic_cast<LobbyDailyMissionMainView*>(tab->_dailyMissionMainView.Get());
    ASSERT_NE(daily, nullptr);
    // The tracker's signal reached the daily tab through the controller.
    EXPECT_TRUE(daily->myTabIsVisible);
    ASSERT_EQ(daily->dailyChallengeMainViews.size(), 4u);
    EXPECT_TRUE(daily->dailyChallengeMainViews[0]->activeView->GameObject().ActiveInHierarchy());
    EXPECT_TRUE(daily->mainPanel->ActiveInHierarchy());
    EXPECT_FALSE(daily->_missionsLockedObject->ActiveSelf());

    const auto challengePanels = engine::FindObjectsOfType<ChallengesMainPanelView>();
    ASSERT_EQ(challengePanels.size(), 1u);
    EXPECT_TRUE(challengePanels[0]->challengeInProgressPanel->GameObject().ActiveInHierarchy());
    ASSERT_NE(tab->_weeklyMissionMainView.Get(), nullptr);
    EXPECT_NE(tab->_weeklyMissionMainView->weeklyMissionModel, nullptr);
    const auto genies = engine::FindObjectsOfType<ChallengeGenieMainView>();
    ASSERT_EQ(genies.size(), 1u);
    EXPECT_TRUE(genies[0]->GameObject().ActiveInHierarchy());

    // The peer's "MB" banner of the mission group's location.
    const auto groups = engine::FindObjectsOfType<MissionGroupViewComponent>();
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0]->GetNumberOfBanners(), 1);
    EXPECT_FALSE(engine::FindObjectsOfType<QuarloIMSBannerView>().empty());

    Snapshot(renderer, "lobby-missions-tab.png");
    auto* scroll = tab->GameObject().GetComponentInChildren<engine::ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    scroll->SetNormalizedPosition({0, 0.2f});
    Snapshot(renderer, "lobby-weekly-panel.png");
    scroll->SetNormalizedPosition({0, 0});
    Snapshot(renderer, "lobby-genie-panel.png");

    // Leaving for the albums and coming back: the controller, told by the
    // lobby manager, tells the daily tab each time, once; from the albums to
    // the tables nothing is said of the missions tab.
    int exits = 0;
    int enters = 0;
    engine::ScopedSubscription exitHook =
        MissionTabTracker::OnExitMissionScreen().AddScoped([&] { ++exits; });
    engine::ScopedSubscription enterHook =
        MissionTabTracker::OnEnterMissionScreen().AddScoped([&] { ++enters; });
    const auto switchTo = [&](int32_t index) {
        finger.Click(panel->TabButtons()[index]->GameObject());
        ASSERT_TRUE(PumpForGameTime([&] { return panel->CurrentTabIndex() == index; }, 40s));
        StepFor(engine::Seconds(1));
    };
    switchTo(1);
    EXPECT_EQ(exits, 1);
    ASSERT_EQ(Page(), tab);
    EXPECT_FALSE(daily->myTabIsVisible);
    switchTo(0);
    EXPECT_EQ(enters, 1);
    EXPECT_TRUE(daily->myTabIsVisible);
    switchTo(1);
    EXPECT_EQ(exits, 2);
    EXPECT_FALSE(daily->myTabIsVisible);
    switchTo(2);
    EXPECT_EQ(exits, 2);
    EXPECT_EQ(enters, 1);

    // The unlock of "Missions", once shown, brings the player to its tab;
    // another feature's does not.
    UnlockableFeaturesController::Instance().ShowFeatureUnlock("BattlePass");
    StepFor(engine::Seconds(2));
    EXPECT_EQ(panel->CurrentTabIndex(), 2);
    UnlockableFeaturesController::Instance().ShowFeatureUnlock("Missions");
    EXPECT_TRUE(PumpForGameTime([&] { return panel->CurrentTabIndex() == 0; }, 40s));
}

using LobbyMissionsTabOfflineTest = offline_match::OfflineModeTest;

TEST_F(LobbyMissionsTabOfflineTest, OfflineTheMissionsTabShowsItsNoMissionsState) {
    Boot();
    ASSERT_NE(PlayOffline(), nullptr);
    // The start-up screen fades out and the tabs' pages fill.
    StepFor(engine::Seconds(5));
    TabsPanelView* panel = TabsPanelView::Instance();
    ASSERT_NE(panel, nullptr);
    ASSERT_FALSE(panel->TabButtons().empty());
    finger.Click(panel->TabButtons()[0]->GameObject());
    ASSERT_TRUE(PumpForGameTime([&] { return panel->CurrentTabIndex() == 0; }, 40s));
    StepFor(engine::Seconds(2));
    const auto tabs = engine::FindObjectsOfType<MissionTabView>();
    ASSERT_EQ(tabs.size(), 1u);
    DailyMissionMainView* daily = tabs.front()->_dailyMissionMainView.Get();
    ASSERT_NE(daily, nullptr);
    EXPECT_TRUE(daily->noMissionsPanel->ActiveInHierarchy());
    EXPECT_FALSE(daily->mainPanel->ActiveInHierarchy());
    EXPECT_TRUE(engine::FindObjectsOfType<WeeklyMissionView>().empty());
    EXPECT_EQ(Logs().CountContaining("Offline: missions not offered"), 1u);
    if (renderer != nullptr)
        EXPECT_TRUE(renderer->Snapshot(std::filesystem::path(GONDEL_SOURCE_DIR) / "build" /
                                       "lobby-missions-offline.png"));
    ExpectNothingSent();
}

}  // namespace lobby_missions_tab_app_test
