// The platform's level-gated battle pass panel in the running app: the whole
// start-up against the loopback game server (as gondel-peer answers it)
// brings the unlockable features, the player's level, the remote settings
// and the pass; the panel is the Lobby's pass panel template with the
// platform's panel component in place of the game's.
#include <chrono>
#include <filesystem>
#include <string>

#include "app/AppStartupFixture.h"
#include "battlepass/model/BattlePassModel.h"
#include "engine/core/Clock.h"
#include "engine/core/Destroy.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollRect.h"
#include "goods/QuarloGoodsList.h"
#include "goods/kinds/GoodCrown.h"
#include "lobby/manager/QuarloPlatformBattlePassLobbyPanelView.h"
#include "lobby/tabs/TabsPanelView.h"
#include "platform/goods/QuarloGoodsController.h"
#include "platform/locator/QO.h"
#include "support/UiTestHelpers.h"

namespace {

using namespace std::chrono_literals;
using json = engine::Json;

class PlatformBattlePassPanelTest : public AppStartupFixture {
protected:
    void SetUp() override {
        AppStartupFixture::SetUp();
        if (!engine::SceneManager::IsRegistered("Elsewhere"))
            engine::SceneManager::Register("Elsewhere", [](engine::Scene&) {});
    }
    // The login's level-gated features ("BattlePass" is feature 2, from
    // passLevel; none: the login does not name it), the player's level, and
    // the remote setting MinBattlePassFtueLevel (none: absent); with
    // awaitPass, until the pass model is initialised too.
    void BootWith(std::optional<int> passLevel, int playerLevel,
                  std::optional<int64_t> remoteMinimum, bool awaitPass = true) {
        server.EditLogin([&](json& login) {
            json features = json::array({{{"mLl", 1}, {"cDd", 1}, {"fIs", json::array({1})}}});
            if (passLevel)
                features.push_back({{"mLl", *passLevel}, {"cDd", 1}, {"fIs", json::array({2})}});
            login["jFs"] = features;
            login["plr"]["lel"] = playerLevel;
        });
        json settings = FakeGameServer::ReadJsonFile(
            GONDEL_SOURCE_DIR "/tests/fixtures/peer/cdn/remote-settings.json");
        if (remoteMinimum)
            settings["MinBattlePassFtueLevel_Prod"] = *remoteMinimum;
        peer.On("GET", "/cdn/remote-settings.json", [settings](const TestHttpPeer::Request&) {
            return TestHttpPeer::Json(200, settings);
        });
        Boot();
        ASSERT_TRUE(ReachLobby());
        if (awaitPass)
            ASSERT_TRUE(PumpUntil([] { return BattlePassModel::Instance().IsInitialized(); }, 20s));
    }
    // The Lobby's pass panel template under the Lobby's canvas, carrying the
    // platform's panel with the template's references; it starts next frame.
    QuarloPlatformBattlePassLobbyPanelView& MakePanel() {
        engine::GameObject* canvas = nullptr;
        for (engine::Canvas* each : engine::FindObjectsOfType<engine::Canvas>())
            if (each->GameObject().Name() == "LobbyCanvas")
                canvas = &each->GameObject();
        EXPECT_NE(canvas, nullptr);
        engine::GameObject* slot = engine::GameObject::Create(
            "PlatformPassSlot", canvas == nullptr ? nullptr : &canvas->Transform(), true);
        slot->SetActive(false);
        engine::GameObject* made =
            engine::Templates::Instantiate("Gondel/BattlePassLobbyPanel", &slot->Transform());
        EXPECT_NE(made, nullptr);
        auto* shipped = made->GetComponent<BattlePassLobbyPanelView>();
        auto& panel = made->AddComponent<QuarloPlatformBattlePassLobbyPanelView>();
        panel._loadingView = shipped->_loadingView;
        panel._animator = shipped->_animator;
        panel._exitAnimationClip = shipped->_exitAnimationClip;
        panel._holder = shipped->_holder;
        panel._lobbyPanelFTUE = shipped->_lobbyPanelFTUE;
        panel._notificationIcon = shipped->_notificationIcon;
        panel._progressBarWithLevelView = shipped->_progressBarWithLevelView;
        panel._skinView = shipped->_skinView;
        panel._stateToAnimationsMap = shipped->_stateToAnimationsMap;
        panel._timer = shipped->_timer;
        panel._vaultView = shipped->_vaultView;
        engine::Destroy(shipped);
        slot->SetActive(true);
        StepFrames(3);
        return panel;
    }
};

struct GateCase {
    const char* name;
    std::optional<int> passLevel;
    int playerLevel;
    std::optional<int64_t> remoteMinimum;
    bool shown;
};

class PlatformBattlePassPanelGateTest : public PlatformBattlePassPanelTest,
                                        public ::testing::WithParamInterface<GateCase> {};

// The panel shows only for a player the pass is unlocked for: by "BattlePass"
// when the login names it (the remote setting is then not asked), else by
// the remote minimum level, absent meaning never.
TEST_P(PlatformBattlePassPanelGateTest, ThePanelShowsOnlyForAPlayerThePassIsUnlockedFor) {
    const GateCase& c = GetParam();
    BootWith(c.passLevel, c.playerLevel, c.remoteMinimum);
    QuarloPlatformBattlePassLobbyPanelView& panel = MakePanel();
    ASSERT_NE(panel._holder.Get(), nullptr);
    EXPECT_EQ(panel.IsUserLevelValid(), c.shown);
    EXPECT_EQ(panel._holder->ActiveSelf(), c.shown);
    EXPECT_EQ(panel.IsInteractable(), c.shown) << "the view started";
    EXPECT_TRUE(panel.ShouldShow()) << "the peer's plan is active";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlatformBattlePassPanelGateTest,
    ::testing::Values(GateCase{"TrackedAboveThePlayer", 8, 7, 1, false},
                      GateCase{"TrackedAtThePlayer", 8, 8, std::nullopt, true},
                      GateCase{"UntrackedWithoutTheSetting", std::nullopt, 50, std::nullopt, false},
                      GateCase{"UntrackedWithTheSetting", std::nullopt, 7, 5, true},
                      GateCase{"UntrackedBelowTheSetting", std::nullopt, 4, 5, false}),
    [](const ::testing::TestParamInfo<GateCase>& info) { return std::string(info.param.name); });

// The pass tracked and unlocked for the player, the model initialised, but
// no active plan: the panel starts its view, and is not a feature to show.
void ExpectStartedButNotShown(QuarloPlatformBattlePassLobbyPanelView& panel) {
    ASSERT_NE(panel._holder.Get(), nullptr);
    EXPECT_TRUE(panel.IsUserLevelValid());
    EXPECT_TRUE(BattlePassModel::Instance().IsInitialized());
    EXPECT_FALSE(BattlePassModel::Instance().HasActivePlan());
    EXPECT_TRUE(panel.IsInteractable()) << "the view started";
    EXPECT_TRUE(panel._holder->ActiveSelf());
    EXPECT_FALSE(panel.ShouldShow());
}

// The plan runs out while the player is in the Lobby: the model stays
// initialised with its plan and progress, so the panel of the Lobby's next
// build starts at once.
TEST_F(PlatformBattlePassPanelTest, APlanThatEndsDuringTheSessionStartsTheViewNotShown) {
    const int64_t now = engine::Clock::UnixSeconds();
    battlePass.SetPlanDates(now - 3600, now + 3600);
    BootWith(1, 1, std::nullopt);
    ASSERT_TRUE(BattlePassModel::Instance().HasActivePlan());
    Clock().SetUtc(std::chrono::system_clock::time_point(std::chrono::seconds(now + 3601)));
    ExpectStartedButNotShown(MakePanel());
}

// A plan that had ended before the start-up: the pass gives up before the
// progress, so the model waits uninitialised; crowns added to the player
// then make the pass relay fetch the progress, which initialises it.
TEST_F(PlatformBattlePassPanelTest, AnEndedPlansProgressFetchedForCrownsStartsTheViewNotShown) {
    const int64_t now = engine::Clock::UnixSeconds();
    battlePass.SetPlanDates(now - 7200, now - 3600);
    BootWith(1, 1, std::nullopt, false);
    ASSERT_TRUE(PumpUntil([&] { return Logged("Can't receive plan - InitBattlePass"); }, 20s));
    StepFor(1s);
    BattlePassModel& model = BattlePassModel::Instance();
    EXPECT_FALSE(model.IsInitialized());
    EXPECT_TRUE(battlePass.Received(FakeBattlePassServer::GET_PROGRESS).empty());

    QuarloGoodsList crowns;
    crowns.AddGood(GoodCrown(30, 0));
    QO::C().Goods().AddGoods(&crowns);
    ASSERT_TRUE(PumpUntil([&] { return model.IsInitialized(); }, 20s));
    EXPECT_EQ(battlePass.Received(FakeBattlePassServer::GET_PROGRESS).size(), 1u);
    ExpectStartedButNotShown(MakePanel());
}

// The lobby tutorial keeps the tab swipe off while it is open; without a tab
// panel the tutorial's hooks do nothing. Hidden as a priority feature, the
// panel's object goes inactive.
TEST_F(PlatformBattlePassPanelTest, TheTutorialTurnsTheTabSwipeOffAndOnAgain) {
    engine::SdlRenderer* renderer = UseOffscreenRenderer(1280, 720);
    BootWith(1, 1, std::nullopt);
    QuarloPlatformBattlePassLobbyPanelView& panel = MakePanel();
    ASSERT_TRUE(PumpUntil([&] { return panel.IsInteractable(); }, 10s));
    if (renderer != nullptr) {
        StepFor(1s);
        EXPECT_TRUE(renderer->Snapshot(Snapshot("platform-bp-panel.png")));
    }
    TabsPanelView* tabs = TabsPanelView::Instance();
    ASSERT_NE(tabs, nullptr);
    ASSERT_NE(tabs->scrollRect.Get(), nullptr);
    tabs->scrollRect->SetHorizontal(true);
    panel.OnLobbyFtueOpen();
    EXPECT_FALSE(tabs->scrollRect->Horizontal());
    panel.OnLobbyFtueEnded();
    EXPECT_TRUE(tabs->scrollRect->Horizontal());

    panel.HideFeature();
    EXPECT_FALSE(panel.GameObject().ActiveSelf());
    ASSERT_NE(engine::SceneManager::LoadScene("Elsewhere"), nullptr);
    StepFrames(2);
    ASSERT_EQ(TabsPanelView::Instance(), nullptr);
    auto& bare = engine::GameObject::Create("BarePanel")
                     ->AddComponent<QuarloPlatformBattlePassLobbyPanelView>();
    StepFrames(2);
    bare.OnLobbyFtueOpen();
    bare.OnLobbyFtueEnded();
}

}  // namespace
