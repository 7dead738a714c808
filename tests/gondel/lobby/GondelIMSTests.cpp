// The game's in-app-message actions through the real in-app-message
// controller: play and the pre-game popups (with and without a pre-game
// controller and a table, seen at the recording popups and the fake game
// server), the cashier on a test tab panel, leaving the village through a
// test portal, and the add modes of a direct buy.
#include <gtest/gtest.h>

#include "PreGameFixture.h"
#include "SceneStandIns.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "gondel/flow/endgame/UniqueLevelController.h"
#include "gondel/flow/match/GondelTableController.h"
#include "gondel/lobby/GondelGameBootController.h"
#include "gondel/lobby/root/GondelIMS.h"
#include "gondel/lobby/root/GondelManager.h"
#include "lobby/ICraftingUIPortal.h"
#include "lobby/ILobbyTabsPanel.h"
#include "lobby/tabs/RegisterLobbyTabsTypes.h"
#include "lobby/tabs/TabsPanelParts.h"
#include "messaging/IMSDecision.h"
#include "messaging/IMSInteractionZone.h"
#include "messaging/QuarloIMSController.h"
#include "messaging/platform/QuarloPlatformIMSController.h"
#include "platform/locator/QO.h"
#include "platform/locator/QuarloControllers.h"
#include "platform/locator/QuarloModels.h"
#include "platform/user/QuarloPlatformUserModel.h"
#include "support/LobbyJson.h"
#include "support/TestZones.h"

using json = engine::Json;

namespace {

// Runs the game's in-app-message actions and decisions through QuarloIMSController and checks what
// they set off. Run wraps an action into a zone, executes it and returns the callback's answer;
// the effects are then read from the recording popups, the server's data requests, the selected
// table and two test doubles for the tab panel and the village portal. StartAt must come before
// Run, unless a test builds the root and the component itself. The user's level decides whether a
// pre-game controller exists, and with it whether play opens a popup or starts a match. The last
// test needs no fixture, as it asks a static function for its result.
constexpr const char* kImsLobbyScene = "GondelImsLobby";

// Stands in for the lobby's tab panel. Navigation is just written down and raises no event, so a
// test decides itself when a slide ends by invoking pageEnd, and can look at the state in between.
class TestTabsPanel : public engine::Component, public ILobbyTabsPanel {
public:
    engine::Event<>& OnTabsBuildComplete() override { return built; }
    engine::Event<int32_t, int32_t>& OnPageEndTransition() override { return pageEnd; }
    void NavigateToTab(const std::string& tabName) override { tabs.push_back(tabName); }
    bool IsCurrentTab(const std::string& tabName) const override { return tabName == current; }

    engine::Event<> built;
    engine::Event<int32_t, int32_t> pageEnd;
    std::vector<std::string> tabs;
    std::string current;
};

// Stands in for the village portal, which counts as open from the start. Leave closes it at once
// and counts the call without raising any of the animation events, so left tells whether an action
// left the village and how often.
class TestPortal : public engine::Component, public ICraftingUIPortal {
public:
    engine::Event<>& OnBeginEnterAnimation() override { return begin; }
    engine::Event<>& OnEndEnterAnimation() override { return end; }
    engine::Event<>& OnBeginLeaveAnimation() override { return leave; }
    engine::Event<>& OnEndLeaveAnimation() override { return endLeave; }
    bool ShowingCrafting() const override { return showing; }
    void Leave() override {
        ++left;
        showing = false;
    }

    engine::Event<> begin, end, leave, endLeave;
    bool showing = true;
    int left = 0;
};

class GondelIMSTest : public PreGameFixture {
protected:
    void SetUp() override {
        PreGameFixture::SetUp();
        RegisterTemplates();
        RegisterSceneStandIns({kImsLobbyScene, GondelGameBootController::MATCH_MAKING_SCENE});
        ExpectErrors({kTableSceneWithoutSocketLine});
        engine::SceneManager::LoadScene(kImsLobbyScene);
        GondelTableController::SelectedTableId().clear();
        QO::C().IMS().Initialize();
        portal = &engine::GameObject::Create("Portal")->AddComponent<TestPortal>();
        // Puts the test portal where the game looks up the crafting portal, so leaving the village
        // reaches its counter.
        CraftingUIPortalSlot::Register(engine::Ref<ICraftingUIPortal>(portal));
    }
    // Signed in at level, the root (its unique levels loaded) and the
    // component, started.
    void StartAt(int32_t level) {
        LogIn(nullptr, level);
        root = &engine::GameObject::Create("Root")->AddComponent<GondelManager>();
        // The unique levels arrive from the server some time after the root is created. Waiting
        // for them here means that play has a level to start with and that a test does not depend
        // on timing.
        ASSERT_TRUE(PumpUntil(
            [] { return UniqueLevelController::Instance().GetUniqueLevelModel() != nullptr; },
            std::chrono::seconds(5)));
        ims = &engine::GameObject::Create("GondelIMS")->AddComponent<GondelIMS>();
        StepFrames(1);
    }
    // Runs the action of a zone and steps a few frames; the callback's answer.
    std::optional<bool> Run(int32_t action, json content = nullptr) {
        // Stays empty when the callback has not been called within the five frames. An empty
        // answer equals neither true nor false, so a test comparing with either also fails if no
        // answer came.
        std::optional<bool> answer;
        // The zone holds this single action, which is why index 0 is executed below. Its content
        // is what a variant action reads its table from.
        auto zone = TestZones::Zone("zone-" + std::to_string(action), std::nullopt, nullptr,
                                    TestZones::ActionList(std::vector<std::shared_ptr<IMSAction>>{
                                        TestZones::Action(action, {"v"}, std::move(content))}));
        QuarloIMSController::Instance()->ExecuteAction(zone, 0, std::nullopt,
                                                       [&](bool ok) { answer = ok; });
        StepFrames(5);
        return answer;
    }
    bool MatchStartedAt(int32_t tableId) {
        // Both signs are needed: the selected table shows which table was booted, the loaded scene
        // that the boot went through.
        return GondelTableController::SelectedTableId() == std::to_string(tableId) &&
               engine::SceneManager::IsLoaded(GondelGameBootController::MATCH_MAKING_SCENE);
    }
    TestTabsPanel& AddPanel() {
        auto& panel = engine::GameObject::Create("Tabs")->AddComponent<TestTabsPanel>();
        // Sets the panel on the component directly, so StartAt must have created ims before.
        ims->tabsPanelView = engine::Ref<engine::Component>(&panel);
        return panel;
    }

    GondelManager* root = nullptr;
    GondelIMS* ims = nullptr;
    TestPortal* portal = nullptr;
};

}  // namespace

TEST_F(GondelIMSTest, PlayAndPreGameActionsFollowTheControllerAndTheTable) {
    struct Case {
        const char* name;
        int32_t action;
        int32_t level;  // 1: no pre-game controller; 3: one
        json content;   // the zone's table (action 17)
        bool answer;
        std::optional<int32_t> matchAt;         // StartGame's table
        std::optional<std::string> popup;       // the popup's InitPopup call
        std::optional<int32_t> requestedTable;  // the pre-game data's "tId"
        int32_t bet;                            // the popup's bet from the message
        bool leftVillage;
    };
    // Play (109) at level 1 has no controller and starts table 7 at once; at level 3 it opens the
    // popup, requests data for table 8 and leaves the village. The bet action (117) also uses
    // table 8 but hands the popup a bet of 2, and the variant action (17) takes table 42 from the
    // zone. Neither of these two falls back to a direct start without a controller: they answer
    // false. A bet of -1 means that the message chose none.
    const std::vector<Case> cases = {
        {"play, no controller", 109, 1, nullptr, true, 7, std::nullopt, std::nullopt, -1, false},
        {"bet x2, no controller", 117, 1, nullptr, false, std::nullopt, std::nullopt, std::nullopt,
         -1, false},
        {"variant, no controller", 17, 1, lobby_json::Table(42, 1), false, std::nullopt,
         std::nullopt, std::nullopt, -1, false},
        {"play", 109, 3, nullptr, true, std::nullopt, "InitPopup(false)", 8, -1, true},
        {"bet x2", 117, 3, nullptr, true, std::nullopt, "InitPopup(false)", 8, 2, false},
        {"variant", 17, 3, lobby_json::Table(42, 1), true, std::nullopt, "InitPopup(true)", 42, -1,
         false},
        {"variant, zone without content", 17, 3, nullptr, false, std::nullopt, std::nullopt,
         std::nullopt, -1, false},
        {"variant, zone content not a table", 17, 3, json::array({1, 2}), false, std::nullopt,
         std::nullopt, std::nullopt, -1, false},
    };
    ExpectErrors({GondelIMS::NO_TABLE_LINE, "The zone's table could not be read"});
    StartAt(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one root and one component, so the level set here must take effect at
        // the next action without a new start.
        QO::M().User()->SetLevel(c.level, 0, 0, false);
        engine::SceneManager::UnloadScene(GondelGameBootController::MATCH_MAKING_SCENE);
        GondelTableController::SelectedTableId().clear();
        record.calls.clear();
        record.shown.clear();
        // Has to be opened again for each case, because Leave in an earlier one has closed it.
        portal->showing = true;
        portal->left = 0;
        // Requests add up over the cases, so a case is judged by the difference: one more with a
        // popup, none without.
        const size_t requests = DataRequests().size();

        EXPECT_EQ(Run(c.action, c.content), c.answer);
        if (c.matchAt)
            EXPECT_TRUE(MatchStartedAt(*c.matchAt));
        else
            EXPECT_TRUE(GondelTableController::SelectedTableId().empty());
        if (c.popup) {
            // The popup is shown only after its data has come from the server, which can take
            // longer than the five frames of Run.
            ASSERT_TRUE(PumpUntil([&] { return !record.shown.empty(); }, std::chrono::seconds(5)));
            ASSERT_FALSE(record.calls.empty());
            EXPECT_NE(record.calls.front().find(*c.popup), std::string::npos);
            EXPECT_EQ(record.shown.front().ChosenBetFromIMS, c.bet);
            ASSERT_EQ(DataRequests().size(), requests + 1);
            EXPECT_EQ(DataRequests().back().value("tId", 0), *c.requestedTable);
            // Takes the popup off the screen so that the next case starts without one.
            ClearScreen();
        } else {
            EXPECT_TRUE(record.calls.empty());
            EXPECT_EQ(DataRequests().size(), requests);
        }
        EXPECT_EQ(portal->left, c.leftVillage ? 1 : 0);
    }
}

TEST_F(GondelIMSTest, WithoutLobbyDataPlayStartsNothingAndAnswersFalse) {
    ExpectErrors({GondelIMS::NO_TABLE_LINE, "lby", "Lobby", "lobby", "table"});
    // The login answer must be edited before LogIn fetches it. Root and component are built by
    // hand here, since StartAt would insist on a loaded unique level. Level 3 is used, so the
    // missing table is the reason for the false answers and not a missing controller.
    server.EditLogin([](json& login) { login.erase("lby"); });
    LogIn(nullptr, 3);
    root = &engine::GameObject::Create("Root")->AddComponent<GondelManager>();
    ims = &engine::GameObject::Create("GondelIMS")->AddComponent<GondelIMS>();
    StepFrames(2);
    for (int32_t action : {109, 117}) {
        SCOPED_TRACE(action);
        // Cleared for each action, so that both have to log the line themselves.
        Logs().Clear();
        EXPECT_EQ(Run(action), false);
        EXPECT_TRUE(Logged(GondelIMS::NO_TABLE_LINE));
        EXPECT_TRUE(GondelTableController::SelectedTableId().empty());
        EXPECT_TRUE(record.calls.empty());
    }
}

TEST_F(GondelIMSTest, CashierWithoutATabPanelOnlyLogs) {
    StartAt(1);
    const std::string line = "Cannot open cashier as the tabs screen view is null";
    EXPECT_EQ(Run(1), false);
    EXPECT_EQ(LinesWith(line).size(), 1u);
    EXPECT_EQ(portal->left, 1) << "the action form leaves the village";

    // The same cashier request in its decision form, which runs without a zone. Its task must
    // complete although there is no panel, or the decisions after it would be held up.
    engine::Task<void> decision =
        QuarloIMSController::Instance()->ExecuteDecision(std::make_shared<IMSDecision>(
            GondelIMS::DECISION_OPEN_CASHIER, 1, nullptr, std::vector<std::string>{}));
    StepFrames(2);
    EXPECT_TRUE(decision.Completed()) << "the decision flow goes on at once";
    EXPECT_EQ(LinesWith(line).size(), 2u);
    EXPECT_EQ(portal->left, 1) << "the decision form stays in the village";
}

TEST_F(GondelIMSTest, CashierOnTheTabPanelClosesTheShownPopupOnceAfterTheSlide) {
    StartAt(3);
    TestTabsPanel& panel = AddPanel();
    EXPECT_EQ(Run(1), true);
    EXPECT_EQ(panel.tabs, std::vector<std::string>{GondelIMS::CASHIER_TAB});
    // With no popup on screen no handler may be added, as it would stay behind and close a popup
    // shown later.
    EXPECT_TRUE(panel.pageEnd.Empty()) << "no popup shown: nothing to close";

    Create(7);
    ASSERT_EQ(popups->ShownPopups(), 1);
    EXPECT_EQ(Run(1), true);
    EXPECT_EQ(popups->ShownPopups(), 1) << "kept until the slide ends";
    // Ends the slide by hand. Up to this point the popup has to stay, and now the waiting handler
    // closes it.
    panel.pageEnd.Invoke(0, 3);
    StepFrames(2);
    EXPECT_EQ(popups->ShownPopups(), 0);
    // A new popup meets a second page end. It must survive, which shows that the handler removed
    // itself after its first call.
    Create(7);
    panel.pageEnd.Invoke(3, 3);
    StepFrames(2);
    EXPECT_EQ(popups->ShownPopups(), 1) << "the handler went with its first call";
}

// The same on the lobby's real panel: the popup closes once, after the
// slide to the shop's page; on the shop's page already, at once.
TEST_F(GondelIMSTest, CashierOnTheRealTabPanelClosesThePopupOnceAfterTheSlideToTheShop) {
    StartAt(3);
    // The tab types are registered before the panel is made and builds its view from them.
    RegisterLobbyTabsTypes(engine::Types::Global());
    engine::GameObject& canvas = *engine::GameObject::Create("Canvas", nullptr, true);
    TabsPanelView& panel = *MakeTabsPanel(canvas.Transform()).panel;
    // The order gives the page indexes: "Tables" becomes 0 and "IMSBuyPage", the cashier's page,
    // becomes 1. The slide to the shop is therefore expected as {0, 1}.
    for (const char* name : {"Tables", "IMSBuyPage"}) {
        const std::string key = std::string("Content/") + name;
        engine::Assets::Register(key, std::make_shared<engine::Template>(key, [] {
                                     return engine::GameObject::CreateDetached("Page", true);
                                 }));
        TabDataModel tab;
        tab.tabType = name;
        tab.screenSource.contentAsset = key;
        panel.tabsInitializationData.push_back(tab);
    }
    ims->tabsPanelView = engine::Ref<engine::Component>(&panel);
    StepFrames(1);
    // Builds the pages from the tab data, so the data must be complete and the content assets
    // registered by now.
    panel.BuildView();
    StepFrames(3);
    // Collects each finished slide as a from and to pair. Its size later tells a real page change
    // from a request for the page already shown.
    std::vector<std::pair<int32_t, int32_t>> slides;
    auto watch = panel.OnPageEndTransition().AddScoped(
        [&](int32_t from, int32_t to) { slides.emplace_back(from, to); });

    Create(7);
    ASSERT_EQ(popups->ShownPopups(), 1);
    EXPECT_EQ(Run(1), true);
    StepFrames(3);
    EXPECT_EQ(panel.CurrentTabIndex(), 1);
    EXPECT_EQ(slides, (std::vector<std::pair<int32_t, int32_t>>{{0, 1}}));
    EXPECT_EQ(popups->ShownPopups(), 0);
    // Already on the shop's page there is no slide: the popup closes at once,
    // and no handler is left to close another one at the next switch.
    Create(7);
    EXPECT_EQ(Run(1), true);
    StepFrames(3);
    EXPECT_EQ(popups->ShownPopups(), 0);
    EXPECT_EQ(slides.size(), 1u);
    Create(7);
    ASSERT_EQ(popups->ShownPopups(), 1);
    // Causes the second slide, back from 1 to 0. A handler left over from the cashier request on
    // the shop's page would close the new popup here.
    panel.NavigateToTab("Tables");
    StepFrames(3);
    EXPECT_EQ(panel.CurrentTabIndex(), 0);
    EXPECT_EQ(slides.size(), 2u);
    EXPECT_EQ(popups->ShownPopups(), 1) << "an unrelated popup stays at the next switch";
}

// The location is compared without regard to case, so "e2" and "E2" both keep the other popups.
// Template "FBB" yields no mode and outweighs the location, as the pair "E2" and "FBB" shows. The
// remaining combinations, including a zone with neither field, replace the other popups.
TEST(GondelIMSDirectBuy, AddModeByLocationThenTemplate) {
    struct Case {
        std::optional<std::string> location, templateId;
        std::optional<QuarloPopupAddMode> mode;
    };
    const std::vector<Case> cases = {
        {"e2", std::nullopt, QuarloPopupAddMode::ShowImmediatelyAndKeepOther},
        {"E2", std::nullopt, QuarloPopupAddMode::ShowImmediatelyAndKeepOther},
        {"E2", "FBB", std::nullopt},
        {"L3", "FBB", std::nullopt},
        {"L3", "PO1", QuarloPopupAddMode::ShowImmediatelyAndRemoveOther},
        {std::nullopt, std::nullopt, QuarloPopupAddMode::ShowImmediatelyAndRemoveOther},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.location.value_or("-") + "/" + c.templateId.value_or("-"));
        IMSInteractionZone::Fields fields;
        fields.id = "z";
        fields.location = c.location;
        fields.templateId = c.templateId;
        EXPECT_EQ(GondelIMS::DirectBuyAddMode(IMSInteractionZone(fields)), c.mode);
    }
}
