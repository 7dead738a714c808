// The game's pieces of the lobby tabs: its tab statuses in the registry
// ahead of the platform's, the missions tab locked by the unlockable
// features of the login, the balance panels by the economy experiment of
// the login's "ab", and the play button's analytics: tracking event 100 on
// the fake game server's "trackEvent" and the analytics event at a
// RecordingProvider.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/data/Types.h"
#include "gondel/flow/match/UniqueLevelFixture.h"
#include "gondel/lobby/GondelZadadazuvBuyPageView.h"
#include "gondel/lobby/RegisterGondelLobbyTypes.h"
#include "gondel/lobby/manager/FakeLeaderboardTabStatus.h"
#include "gondel/lobby/manager/GondelLobbyTabScreen.h"
#include "gondel/lobby/manager/GondelMissionsTabStatus.h"
#include "gondel/lobby/manager/LobbyAnalyticsEventProvider.h"
#include "gondel/lobby/root/GondelEconomyAbTesting.h"
#include "gondel/lobby/root/GondelManager.h"
#include "lobby/tabs/RegisterLobbyTabsTypes.h"
#include "lobby/tabs/TabStatusManager.h"
#include "platform/analytics/QuarloExperimentController.h"
#include "platform/analytics/QuarloPlatformAnalytics.h"
#include "platform/analytics/QuarloRestTrackingController.h"
#include "platform/locator/QO.h"
#include "support/RecordingProvider.h"
#include "ui/UnlockableFeaturesController.h"

using json = engine::Json;

namespace {

using namespace std::chrono_literals;

// A test sets the login's level and experiments through LogInWith, which can be called repeatedly,
// so one test can go through several levels or economies. The services behind it are shared by the
// whole program, so tests that loop destroy their root and screen at the end of each pass.
class LobbyTabsTest : public UniqueLevelFixture {
protected:
    void SetUp() override {
        UniqueLevelFixture::SetUp();
        // Created before any login, so it is in place when a login brings its "ab" list.
        engine::GameObject::Create("Experiments")->AddComponent<QuarloExperimentController>();
        // The platform's registration first: the tiers, not the order, decide.
        RegisterLobbyTabsTypes(engine::Types::Global());
        RegisterGondelLobbyTypes(engine::Types::Global());
    }
    void LogInWith(int32_t level, json ab = json::array()) {
        // The answer has to be edited before LogIn asks for it. "ab" is replaced as a whole, so
        // leaving the argument out clears the experiments of an earlier pass.
        server.EditLogin([&](json& login) {
            login["plr"]["lel"] = level;
            login["ab"] = ab;
        });
        LogIn();
    }
    // Tracking event 100 as the peer received it.
    int PlayButtonEvents() const {
        const auto bodies = server.Received(QuarloRestTrackingController::TRACK_EVENT_COMMAND);
        // A body without "eId" reads as 0 and is therefore not counted as event 100.
        return static_cast<int>(std::count_if(bodies.begin(), bodies.end(), [](const json& body) {
            return body.value("eId", 0) ==
                   LobbyAnalyticsEventProvider::PLAY_BUTTON_CLICKED_TRACKING_EVENT;
        }));
    }
    // Lets requests in flight reach the peer and come back.
    void Settle() {
        // The condition is never true, so the pump runs for the full 300 ms. Its false result is
        // expected and not checked.
        PumpUntil([] { return false; }, 300ms);
    }
};

}  // namespace

TEST_F(LobbyTabsTest, TheGamesStatusesAnswerBeforeAnyOverrideAndTheMissionsTabLocksByLevel) {
    // Held for the whole test, because gondelMissions points into it and is still used after
    // further logins.
    const auto missions = TabStatusManager::GetTabStatus("Missions");
    auto* gondelMissions = dynamic_cast<GondelMissionsTabStatus*>(missions.get());
    ASSERT_NE(gondelMissions, nullptr);
    EXPECT_NE(dynamic_cast<FakeLeaderboardTabStatus*>(
                  TabStatusManager::GetTabStatus("Leaderboard").get()),
              nullptr);
    EXPECT_FALSE(gondelMissions->IsLocked()) << "no unlockable features yet";

    UnlockableFeaturesController& features = UnlockableFeaturesController::Instance();
    // The single entry carries 5 in "mLl". A player of level 3 is below that and finds the tab
    // locked; level 5 meets it, so the bound is inclusive.
    const json jFs = json::parse(R"([{"mLl": 5, "fIs": [1]}])");
    struct Case {
        int32_t level;
        bool locked;
    };
    for (const Case c : {Case{3, true}, Case{5, false}}) {
        SCOPED_TRACE(c.level);
        LogInWith(c.level);
        // The features are set again after each login, while the lock is read from the same status
        // object as before, so its answer has to follow the current level and features.
        features.Init(features.ParseUnlockableFeatureModels(jFs, {}));
        EXPECT_EQ(gondelMissions->IsLocked(), c.locked);
    }

    // The lobby manager's replacements, by name, without a warning.
    const auto replacement = std::make_shared<GondelMissionsTabStatus>();
    TabStatusManager::OverrideTabStatus(replacement);
    TabStatusManager::OverrideTabStatus(std::make_shared<FakeLeaderboardTabStatus>());
    // The pointers are compared and not the types: the earlier status was of the same class, so
    // only identity proves that the override took its place.
    EXPECT_EQ(TabStatusManager::GetTabStatus("Missions"), replacement);
    EXPECT_FALSE(Logged("to override."));

    // The leaderboard tab is always open and never shows a badge.
    const auto leaderboard = TabStatusManager::GetTabStatus("Leaderboard");
    // Initialize and TabClicked come first to show that neither changes the three answers below.
    leaderboard->Initialize();
    leaderboard->TabClicked();
    EXPECT_FALSE(leaderboard->IsLocked());
    EXPECT_FALSE(leaderboard->HasPendingStatusUpdate());
    EXPECT_EQ(leaderboard->GetNotificationData(), std::nullopt);
}

TEST_F(LobbyTabsTest, EachEconomyShowsExactlyItsBalancePanels) {
    struct Case {
        std::optional<const char*> economy;  // experiment 12; none: no game root
        const char* shown;
    };
    // Legacy is expected twice: for economy "0", and as the fallback when there is no game root to
    // ask.
    const std::vector<Case> cases = {{"0", "Legacy"},
                                     {"1", "Gems"},
                                     {"2", "Coins"},
                                     {"3", "CraftingToken"},
                                     {std::nullopt, "Legacy"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.economy.value_or("no root"));
        json ab = json::array();
        if (c.economy)
            ab.push_back(
                {{"id", GondelEconomyAbTesting::ECONOMY_FLOW_AB_TESTING_ID}, {"vVe", *c.economy}});
        // The login comes before the root, so the experiment's value has already arrived when the
        // GondelManager is created.
        LogInWith(3, ab);
        engine::GameObject* root = nullptr;
        if (c.economy)
            root = engine::GameObject::Create("GondelRoot");
        if (root != nullptr)
            root->AddComponent<GondelManager>();

        engine::GameObject* screen = engine::GameObject::Create("TabScreen");
        // The screen stays inactive until all four holders are assigned, so the tab does not start
        // with empty references.
        screen->SetActive(false);
        auto& tab = screen->AddComponent<GondelLobbyTabScreen>();
        std::vector<engine::GameObject*> holders;
        for (const char* name : {"Legacy", "Gems", "Coins", "CraftingToken"})
            holders.push_back(engine::GameObject::Create(name, &screen->Transform()));
        tab._legacyBalancePanelsHolder = holders[0];
        tab._gemsEconomyBalancePanelsHolder = holders[1];
        tab._coinsEconomyBalancePanelHolder = holders[2];
        tab._craftingTokenEconomyBalancePanelHolder = holders[3];
        screen->SetActive(true);
        StepFrames(1);

        // All four holders are checked in each pass. For economy "1" Gems must be on and the other
        // three off, so a second panel left showing fails as well.
        for (engine::GameObject* holder : holders)
            EXPECT_EQ(holder->ActiveSelf(), holder->Name() == c.shown) << holder->Name();
        engine::Destroy(screen);
        if (root != nullptr)
            engine::Destroy(root);
        // The frame lets the destruction take effect before the next pass creates a root and a
        // screen of its own.
        StepFrames(1);
    }
}

TEST_F(LobbyTabsTest, APlayPressTracksEvent100OnceAndSendsTheAnalyticsEventEachTime) {
    std::vector<std::string> sent;
    // The provider listens to "GameStats" only. The event names two channels, "Game" and
    // "GameStats", yet each press is recorded once here, which gives two entries for two presses.
    QO::C().Analytics().AddProvider(
        std::make_shared<RecordingProvider>("Stats", std::vector<std::string>{"GameStats"}, sent));
    QO::C().Analytics().SetInitializedCompleted();
    LogInWith(3);
    // Event 1 goes first because its answer brings the transaction id; without one, event 100 is
    // not tracked, as the next test shows.
    ASSERT_TRUE(Await(QO::C().RestTracking().TrackEvent(1, false, true)).has_value());

    LobbyAnalyticsEventProvider provider;
    EXPECT_EQ(provider.eventPlayButtonPressed.Channels,
              (std::vector<std::string>{"Game", "GameStats"}));
    provider.SendLobbyPlayButtonClickedAnalytics();
    // The first event 100 gets time to complete before the second press, so the count of 1 does
    // not rest on a request still being in flight.
    Settle();
    provider.SendLobbyPlayButtonClickedAnalytics();
    Settle();
    EXPECT_EQ(PlayButtonEvents(), 1);
    EXPECT_EQ(sent, (std::vector<std::string>{"Stats:Game:MatchMaking:PlayButtonClicked+log",
                                              "Stats:Game:MatchMaking:PlayButtonClicked+log"}));
    // The last body is that of event 100: the second press tracked nothing, so no later one
    // follows it.
    const auto bodies = server.Received(QuarloRestTrackingController::TRACK_EVENT_COMMAND);
    ASSERT_FALSE(bodies.empty());
    EXPECT_EQ(bodies.back().value("pTId", 0), FakeGameServer::FIRST_TRANSACTION_ID)
        << "event 100 carries the transaction id of event 1";
}

TEST_F(LobbyTabsTest, Event100IsNotTrackedAfterEvent101NorWithoutATransactionId) {
    std::vector<std::string> sent;
    // This provider listens to "Game", the other of the event's two channels, so the two tests
    // together cover both.
    QO::C().Analytics().AddProvider(
        std::make_shared<RecordingProvider>("Stats", std::vector<std::string>{"Game"}, sent));
    QO::C().Analytics().SetInitializedCompleted();
    LogInWith(3);
    LobbyAnalyticsEventProvider provider;

    // No event 1 answered yet: no transaction id.
    provider.SendLobbyPlayButtonClickedAnalytics();
    // An event that must not come cannot be waited for, so the whole settling time passes before
    // the count of 0 is read.
    Settle();
    EXPECT_EQ(PlayButtonEvents(), 0);

    // Event 1 now supplies the transaction id that was lacking above. Only event 101 is then left
    // as the reason why the second press tracks nothing.
    ASSERT_TRUE(Await(QO::C().RestTracking().TrackEvent(1, false, true)).has_value());
    ASSERT_TRUE(Await(QO::C().RestTracking().TrackEvent(101, true, true)).has_value());
    provider.SendLobbyPlayButtonClickedAnalytics();
    Settle();
    EXPECT_EQ(PlayButtonEvents(), 0);
    EXPECT_EQ(sent.size(), 2u) << "the analytics event goes either way";
}

// The shop page keeps its own four holders, separate from those of the tab screen, so the choice
// by economy is checked here again. Each pass has a game root, so the fallback without one is not
// part of this test.
TEST_F(LobbyTabsTest, TheBannerShopPageShowsExactlyOneBalanceHolderPerEconomy) {
    for (const auto& [economy, shown] : std::vector<std::pair<const char*, std::string>>{
             {"0", "Legacy"}, {"1", "Gems"}, {"2", "Coins"}, {"3", "CraftingToken"}}) {
        SCOPED_TRACE(economy);
        LogInWith(3, json::array({{{"id", GondelEconomyAbTesting::ECONOMY_FLOW_AB_TESTING_ID},
                                   {"vVe", economy}}}));
        engine::GameObject* root = engine::GameObject::Create("GondelRoot");
        root->AddComponent<GondelManager>();
        engine::GameObject* screen = engine::GameObject::Create("ShopTab");
        // Inactive until the holders and the sticky container are assigned, since the page's start
        // works with them as soon as it is activated.
        screen->SetActive(false);
        auto& page = screen->AddComponent<GondelZadadazuvBuyPageView>();
        std::vector<engine::GameObject*> holders;
        for (const char* name : {"Legacy", "Gems", "Coins", "CraftingToken"})
            holders.push_back(engine::GameObject::Create(name, &screen->Transform()));
        page._legacyBalancePanelsHolder = holders[0];
        page._gemsEconomyBalancePanelsHolder = holders[1];
        page._coinsEconomyBalancePanelsHolder = holders[2];
        page._craftingTokenBalancePanelsHolder = holders[3];
        // The page's own start runs first: its sticky panel, without banners,
        // is hidden.
        engine::GameObject* sticky = engine::GameObject::Create("Sticky", &screen->Transform());
        page.stickyPanelContainer = sticky;
        screen->SetActive(true);
        StepFrames(1);
        // Comparing each name with the expected one also catches two holders showing at once, or
        // none.
        for (engine::GameObject* holder : holders)
            EXPECT_EQ(holder->ActiveSelf(), holder->Name() == shown) << holder->Name();
        // The hidden sticky panel shows that the page's own start ran too and was not replaced by
        // the choice of balance holder.
        EXPECT_FALSE(sticky->ActiveSelf());
        engine::Destroy(screen);
        engine::Destroy(root);
        // As in the tab screen test, the old root and page must be gone before the next economy
        // logs in.
        StepFrames(1);
    }
}
