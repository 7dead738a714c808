// The lobby's missions tab page as shipped ("Lobby/Tabs/MissionsContent")
// through the platform: the real popups manager and goods controller, the
// missions goods adapter, the mission controller against the fake game
// server's missions on loopback, and the experiment controller reading the
// login's experiments. The tab view, its weekly claim flow with the comet,
// the lobby's daily tab with its locked state and the lobby's challenge
// panels are the page's own objects.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Destroy.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/data/Types.h"
#include "engine/render/SdlRenderer.h"
#include "engine/tasks/Forget.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "goods/QuarloGoodsJsonParser.h"
#include "goods/views/QuarloGoodsTooltipButton.h"
#include "lobby/missions/DailyDashCometView.h"
#include "lobby/missions/LobbyChallengeInProgressPanelView.h"
#include "lobby/missions/LobbyDailyChallengeActiveView.h"
#include "lobby/missions/LobbyDailyChallengeCompletedView.h"
#include "lobby/missions/LobbyDailyMissionMainView.h"
#include "lobby/missions/MissionTabView.h"
#include "lobby/missions/RegisterLobbyMissionsTypes.h"
#include "lobby/missions/WeeklyMissionClaimFlowHandler.h"
#include "missions/RegisterMissionsGoodKinds.h"
#include "missions/controller/QuarloMissionController.h"
#include "missions/model/QuarloMissionsModel.h"
#include "missions/popups/ChallengeClaimPopup.h"
#include "missions/views/ChallengesMainPanelView.h"
#include "missions/views/DailyChallengeMainView.h"
#include "missions/views/RegisterMissionsViewTypes.h"
#include "missions/views/WeeklyMissionView.h"
#include "platform/adapter/GoodsFlowFixture.h"
#include "platform/adapter/QuarloPlatformMissionsGoodsGameAdapter.h"
#include "platform/analytics/QuarloExperimentController.h"
#include "platform/goods/QuarloGoodsController.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/rest/Response.h"
#include "support/fake_server/FakeMissionsServer.h"
#include "ui/GlobalUIView.h"
#include "ui/UnlockableFeaturesController.h"

namespace {

using json = engine::Json;

// Plays the weekly claim flow and the daily slots on a real page. A test sets the server's list,
// LoadMissions pulls it into the controller, and ShowPage builds the page from that state, so
// missions and experiments have to be in place before it. From there a model update opens a wait,
// mission items added during the wait count as a claim request, and closing the popup lets the
// comet fly or, without a start position, be skipped. The helpers and tests share the page, canvas
// and controller pointers kept in the fixture.
class LobbyMissionsTabTest : public GoodsFlowFixture {
protected:
    // The log level is saved before it is changed, and the types are registered before a test
    // instantiates the page. A fatal failure in here makes GoogleTest skip the test body, so the
    // tests can use controller and experiments without checking them again.
    void SetUp() override {
        GoodsFlowFixture::SetUp();
        // The flow's decisions are Debug lines.
        m_level = QuarloLogger::MinLogLevel();
        QuarloLogger::SetMinLoggingLevel(LoggingLevel::Debug);
        RegisterMissionsGoodKinds();
        RegisterMissionsViewTypes(engine::Types::Global());
        RegisterLobbyMissionsTypes(engine::Types::Global());
        // This flag is static and outlives a test, so it is reset here to give each test the same
        // start whatever ran before it.
        DailyMissionMainView::inAnimationPlayed = false;
        FetchShared();
        QuarloAdapter& adapter = Adapter();
        // One adapter fills most of the controller's roles. The missions goods role gets its own
        // object, a member of this fixture, so that it lives as long as the test does.
        controller = QuarloMissionController::Initialize(
            &adapter, &adapter, &adapter, &adapter, &adapter, &adapter, &missionsGoods, &adapter,
            peer.BaseUrl(), &adapter, nullptr, true);
        ASSERT_NE(controller, nullptr);
        ASSERT_TRUE(Await(controller->GetContentContainers()));
        experiments =
            &engine::GameObject::Create("Experiments")->AddComponent<QuarloExperimentController>();
    }

    void TearDown() override {
        // The minimum level is set through a static call and would otherwise stay at Debug for the
        // tests that follow.
        QuarloLogger::SetMinLoggingLevel(m_level);
        GoodsFlowFixture::TearDown();
    }

    // The login's experiment 7 (none when absent).
    void SetExperiment(std::optional<std::string> value) {
        // Without a value the login still carries "ab", but as an empty array. With "2", for
        // example, it holds one entry whose "vVe" is the string "2", since values travel as text.
        json ab = json::array();
        if (value)
            ab.push_back({{"id", MissionTabView::MISSIONS_AB_TESTING_ID}, {"vVe", *value}});
        experiments->ParseLogin(Response(true, std::make_shared<json>(json{{"ab", ab}})));
    }
    // The server's list is set first, because GetData is given no section of a login here and so
    // has to take the missions from the server.
    void LoadMissions(const json& list) {
        missions.SetMissions(list);
        Await(controller->GetData(std::nullopt));
    }
    // The page on a canvas of its own below the global one (whose start-up
    // screen is hidden), as the Lobby holds it, started and its tab entered.
    MissionTabView* ShowPage() {
        // The canvas is built on the first call and reused, so a test that shows several pages in
        // a loop hides the start-up screen once.
        if (lobbyCanvas == nullptr) {
            GlobalUIView::Instance()->ToggleStartupScreen(false, true);
            lobbyCanvas = engine::GameObject::Create("LobbyCanvas", nullptr, true);
            lobbyCanvas->AddComponent<engine::Canvas>();
        }
        page = engine::Instantiate("Lobby/Tabs/MissionsContent", &lobbyCanvas->Transform());
        // ASSERT_NE returns without a value and cannot be used in a function returning a pointer,
        // hence the EXPECT followed by a plain return. Callers assert on the result themselves.
        EXPECT_NE(page, nullptr);
        if (page == nullptr)
            return nullptr;
        Step();
        auto* tab = page->GetComponent<MissionTabView>();
        if (tab != nullptr) {
            // The tests load their missions before the page exists, so the tab is told of the
            // model by hand, after the step that starts it and before the tab is entered.
            tab->OnMissionsModelUpdated();
            controller->OnEnterMissionTab();
        }
        StepFor(engine::Seconds(1));
        return tab;
    }
    // Three mission items ("MI") go through the real goods controller, the way a claim's prize
    // would. Whether the flow counts them depends on its state: outside a wait they leave
    // ClaimRequestCount as it was.
    void AddMissionItems() {
        const QuarloGoodsList items = QuarloGoodsJsonParser::ParseGoodsList(
            json::array({{{"gTe", "MI"}, {"id", 2}, {"quy", 3}}}));
        QO::C().Goods().AddGoods(&items);
    }
    // The popup's task is handed to Forget and not awaited, so the test can go on while the popup
    // is open. Settle then gives it time to come up, which CloseTopPopup relies on.
    void ShowPopup(const char* text) {
        engine::Forget(popups->ShowMessagePopup(text, std::nullopt, std::nullopt,
                                                QuarloPopupAddMode::AddToQueueEnd, {}, {}, true,
                                                true, false, false, ""),
                       "test popup");
        Settle();
    }
    // The popup is closed by a click on its button, as a player would do it. The assertion ends
    // this helper alone: after a failure the calling test carries on with its next line.
    void CloseTopPopup() {
        ASSERT_NE(TopMessage(), nullptr);
        finger.Click(*TopMessage()->closeButton);
        Settle();
    }
    // A null renderer turns this into a no-op, so a test keeps its other checks without one. The
    // step beforehand brings the frame up to date with the last change.
    void Snapshot(engine::SdlRenderer* renderer, const char* file) {
        if (renderer == nullptr)
            return;
        Step();
        EXPECT_TRUE(renderer->Snapshot(std::filesystem::path(GONDEL_SOURCE_DIR) / "build" / file));
    }

    // Built on the base fixture's server, which exists by then because base classes are
    // constructed before members.
    FakeMissionsServer missions{server};
    QuarloPlatformMissionsGoodsGameAdapter missionsGoods;
    QuarloMissionController* controller = nullptr;
    QuarloExperimentController* experiments = nullptr;
    // Holds the latest page: ShowPage overwrites it, so a test showing several destroys each one
    // before the next.
    engine::GameObject* page = nullptr;
    engine::GameObject* lobbyCanvas = nullptr;
    LoggingLevel m_level = LoggingLevel::Info;
};

// Each case builds a new page, since the choice about the weekly panel shows in what the page
// holds once built: the panel, its view in the scene and the claim flow handler are there together
// or missing together.
TEST_F(LobbyMissionsTabTest, ExperimentSevenSwitchesTheWeeklyPanelOffOnlyForOtherWholeNumbers) {
    LoadMissions(FakeMissionsServer::PeerMissions(3 * 24 * 3600));
    struct Case {
        std::optional<std::string> value;
        bool weekly;
        bool debugLine;
    };
    // Three outcomes are covered. Absent, "abc" and "-1" leave the panel on and write no line, so
    // a negative number is treated like text that is no number. "0" and "2" write the line and
    // switch the panel off. "1" writes the line too but keeps the panel.
    const std::vector<Case> cases = {
        {std::nullopt, true, false}, {"abc", true, false}, {"-1", true, false},
        {"0", false, true},          {"2", false, true},   {"1", true, true},
    };
    for (const Case& c : cases) {
        const std::string what = c.value.value_or("absent");
        SetExperiment(c.value);
        // Cleared for each case, so that a line written for an earlier page cannot answer for this
        // one.
        Logs().Clear();
        MissionTabView* tab = ShowPage();
        ASSERT_NE(tab, nullptr) << what;
        EXPECT_EQ(tab->_weeklyMissionMainView.Get() != nullptr, c.weekly) << what;
        EXPECT_EQ(engine::FindObjectsOfType<WeeklyMissionView>().size(), c.weekly ? 1u : 0u)
            << what;
        EXPECT_EQ(tab->ClaimFlowHandler() != nullptr, c.weekly) << what;
        EXPECT_EQ(
            Logs().Contains("IA AB - experimentData:" + c.value.value_or("") + " abTestingId:1"),
            c.debugLine)
            << what;
        // The count of WeeklyMissionView above covers the whole scene, so a page left over from
        // this case would add to the next one's.
        engine::Destroy(page);
        Step();
    }
}

// Two claim requests are pending when the first popup closes. The flow then holds the comet back
// until another popup has been shown and closed, and that one closing settles both requests,
// taking the count from 2 to 0.
TEST_F(LobbyMissionsTabTest, ASecondClaimBeforeThePopupsCloseWaitsForTheNextPopupBeforeTheComet) {
    LoadMissions(FakeMissionsServer::PeerMissions(3 * 24 * 3600));
    MissionTabView* tab = ShowPage();
    ASSERT_NE(tab, nullptr);
    WeeklyMissionClaimFlowHandler* flow = tab->ClaimFlowHandler();
    ASSERT_NE(flow, nullptr);
    // The peer's daily mission has a completed challenge: the flow waits.
    EXPECT_TRUE(flow->WeeklyWaitingForUpdate());
    // No claim button is pressed in this test, so the start of the flight is set by hand. With a
    // null start or end the comet would be skipped, which is why the end position is asserted
    // next.
    tab->_dailyMissionMainView->SetLastClaimedPosition({-200, 100, 0});
    ASSERT_TRUE(tab->_weeklyMissionMainView->GetCometEndPosition().has_value());
    DailyDashCometView& comet = *tab->_dailyDashCometView;

    ShowPopup("First claim");
    AddMissionItems();
    EXPECT_EQ(flow->ClaimRequestCount(), 1);
    // The next update waits again, and a second claim comes in.
    QuarloMissionsModel::Instance().FireMissionModelUpdatedEvent();
    // These items count because the update just fired opened a new wait. Without it the count
    // would stay at 1.
    AddMissionItems();
    EXPECT_EQ(flow->ClaimRequestCount(), 2);

    // The last popup closes: the flow now waits for the next popup.
    CloseTopPopup();
    EXPECT_EQ(popups->ShownPopups(), 0);
    EXPECT_FALSE(comet.GameObject().ActiveSelf());
    EXPECT_TRUE(flow->WeeklyWaitingForUpdate());
    EXPECT_FALSE(Logs().Contains("starting weekly mission comet animation"));

    // Showing the popup does not start the flight, its closing does, so the comet is checked on
    // both sides of the click.
    ShowPopup("Second claim");
    EXPECT_FALSE(comet.GameObject().ActiveSelf());
    CloseTopPopup();
    EXPECT_TRUE(Logs().Contains("starting weekly mission comet animation"));
    EXPECT_EQ(flow->ClaimRequestCount(), 0);
    EXPECT_FALSE(flow->WeeklyWaitingForUpdate());

    // The comet is cleaned up and the view deactivated after its flight.
    ASSERT_TRUE(StepUntil([&] { return !comet.GameObject().ActiveSelf(); }, engine::Seconds(5)));
    EXPECT_TRUE(comet.Comets().empty());
}

// A wait is used up by the first goods that arrive, whatever they are. Coins end it with the count
// at 0, and the mission items after them find no wait open.
TEST_F(LobbyMissionsTabTest, GoodsWithoutMissionItemsEndTheWaitWithoutAClaim) {
    LoadMissions(FakeMissionsServer::PeerMissions(3 * 24 * 3600));
    MissionTabView* tab = ShowPage();
    ASSERT_NE(tab, nullptr);
    WeeklyMissionClaimFlowHandler* flow = tab->ClaimFlowHandler();
    ASSERT_NE(flow, nullptr);

    const QuarloGoodsList coins = QuarloGoodsJsonParser::ParseGoodsList(
        json::array({{{"gTe", "C"}, {"id", 1}, {"quy", 50}}}));
    QO::C().Goods().AddGoods(&coins);
    // The first addition ended the wait for goods: mission items now count
    // only after the next update.
    AddMissionItems();
    EXPECT_EQ(flow->ClaimRequestCount(), 0);
    // The update opens a new wait, so the same three items that were passed over a moment ago now
    // raise the count to 1.
    QuarloMissionsModel::Instance().FireMissionModelUpdatedEvent();
    AddMissionItems();
    EXPECT_EQ(flow->ClaimRequestCount(), 1);

    // No claim position: the weekly panel refreshes without a comet.
    ShowPopup("Claim");
    CloseTopPopup();
    EXPECT_TRUE(
        Logs().Contains("Skipping mission comet animation because start or end position is null"));
    // Skipping the flight still finishes the flow: it is no longer waiting, just as after a comet.
    EXPECT_FALSE(tab->_dailyDashCometView->GameObject().ActiveSelf());
    EXPECT_FALSE(flow->WeeklyWaitingForUpdate());
}

// The whole path from the button: the click sends the claim, the answer's goods raise the request
// count, the popup holds the comet back, and closing it starts the flight from the position the
// click recorded.
TEST_F(LobbyMissionsTabTest, ADailyClaimPressedFliesTheCometFromTheSlotOnceThePopupCloses) {
    engine::SdlRenderer* renderer = UseOffscreenRenderer(1280, 720);
    json list = FakeMissionsServer::SampleMissions(5 * 3600);
    // Status "C" makes the first slot show its completed view with the claim button. With the
    // sample's own status the same slot shows the active view.
    list[0]["chs"][0]["cSs"] = "C";
    list[0]["chs"][0]["uCPs"] = 3;
    LoadMissions(list);
    // The mission item in the answer is what makes this a claim for the weekly flow. The coins
    // alone would end its wait without a request.
    missions.SetClaim(json::array(
        {{{"gTe", "C"}, {"id", 1}, {"quy", 100}}, {{"gTe", "MI"}, {"id", 2}, {"quy", 1}}}));
    MissionTabView* tab = ShowPage();
    ASSERT_NE(tab, nullptr);
    // The field has the base type, so the cast also proves that the page was built with the
    // lobby's own view. The casts further down do the same for their panels.
    auto* daily = dynamic_cast<LobbyDailyMissionMainView*>(tab->_dailyMissionMainView.Get());
    ASSERT_NE(daily, nullptr);
    auto* completed = dynamic_cast<LobbyDailyChallengeCompletedView*>(
        daily->dailyChallengeMainViews[0]->completeView.Get());
    ASSERT_NE(completed, nullptr);
    ASSERT_TRUE(completed->GameObject().ActiveInHierarchy());
    // The prizes are one tooltip button over the challenge's goods.
    ASSERT_NE(completed->tooltipButton.Get(), nullptr);
    EXPECT_EQ(completed->tooltipButton->GoodsList().Goods.size(), 1u);
    EXPECT_FALSE(completed->tooltipButton->goodsCountText->GameObject().ActiveInHierarchy());
    Snapshot(renderer, "lobby-missions-tab-ready.png");

    finger.Click(completed->claimButton->GameObject());
    ChallengeClaimPopup* popup = nullptr;
    // The popup depends on an answer over loopback, so this wait is bounded by five seconds of
    // real time, while the StepUntil calls below count engine time.
    ASSERT_TRUE(PumpUntil(
        [&] {
            for (auto* found : engine::FindObjectsOfType<ChallengeClaimPopup>())
                popup = found;
            return popup != nullptr;
        },
        std::chrono::seconds(5)));
    Settle();
    EXPECT_EQ(tab->ClaimFlowHandler()->ClaimRequestCount(), 1);
    EXPECT_FALSE(tab->_dailyDashCometView->GameObject().ActiveSelf());
    ASSERT_TRUE(daily->GetLastClaimedPosition().has_value());

    finger.Click(popup->closeButton->GameObject());
    ASSERT_TRUE(StepUntil([&] { return tab->_dailyDashCometView->GameObject().ActiveSelf(); },
                          engine::Seconds(3)));
    // Half a second into the flight the comet is still under way, so there is exactly one to count
    // and to see in the snapshot.
    StepFor(engine::Milliseconds(500));
    ASSERT_EQ(tab->_dailyDashCometView->Comets().size(), 1u);
    Snapshot(renderer, "lobby-missions-tab-comet.png");
    ASSERT_TRUE(StepUntil([&] { return !tab->_dailyDashCometView->GameObject().ActiveSelf(); },
                          engine::Seconds(5)));
    EXPECT_TRUE(tab->_dailyDashCometView->Comets().empty());
}

TEST_F(LobbyMissionsTabTest, TheLobbyPanelsShowTheirChallengesGoodsOnTheirTooltipButtons) {
    json list = FakeMissionsServer::SampleMissions(5 * 3600);
    // An ad-hoc mission for the lobby's challenge panel.
    json adHoc = list[0];
    adHoc["mId"] = "7005";
    adHoc["mTe"] = 5;
    list.push_back(adHoc);
    LoadMissions(list);
    MissionTabView* tab = ShowPage();
    ASSERT_NE(tab, nullptr);

    auto* active = dynamic_cast<LobbyDailyChallengeActiveView*>(
        tab->_dailyMissionMainView->dailyChallengeMainViews[0]->activeView.Get());
    ASSERT_NE(active, nullptr);
    ASSERT_TRUE(active->GameObject().ActiveInHierarchy());
    ASSERT_NE(active->tooltipButton.Get(), nullptr);
    EXPECT_EQ(active->tooltipButton->GoodsList().Goods.size(), 1u);

    // The challenge panel is looked up by type across the scene, and exactly one must exist for
    // the first entry to be the right one.
    auto panels = engine::FindObjectsOfType<ChallengesMainPanelView>();
    ASSERT_EQ(panels.size(), 1u);
    auto* inProgress =
        dynamic_cast<LobbyChallengeInProgressPanelView*>(panels[0]->challengeInProgressPanel.Get());
    ASSERT_NE(inProgress, nullptr);
    ASSERT_TRUE(inProgress->GameObject().ActiveInHierarchy());
    ASSERT_NE(inProgress->tooltipButton.Get(), nullptr);
    EXPECT_EQ(inProgress->tooltipButton->GoodsList().Goods.size(), 1u);
    EXPECT_FALSE(inProgress->tooltipButton->goodsCountText->GameObject().ActiveInHierarchy());
}

TEST_F(LobbyMissionsTabTest,
       WithoutMissionsALockedFeatureShowsItsLevelAndAnOpenOneTheNoMissionsScreen) {
    // Without missions the weekly and genie panels say so in their own lines.
    ExpectErrors({"WeeklyMissionView", "Mission finished or unavailable"});
    LoadMissions(json::array());
    UnlockableFeaturesController& features = UnlockableFeaturesController::Instance();
    struct Case {
        int32_t unlockLevel;
        bool locked;
    };
    // The expected results place the player's level below 25 and at or above 1, so the first case
    // is locked and the second open. The features are set before ShowPage, so that each page is
    // built under its own case's level.
    for (const Case& c : {Case{25, true}, Case{1, false}}) {
        features.Init(UnlockableFeaturesController::Features{
            UnlockableFeatureModel("Missions", c.unlockLevel, true)});
        MissionTabView* tab = ShowPage();
        ASSERT_NE(tab, nullptr);
        auto* daily = dynamic_cast<LobbyDailyMissionMainView*>(tab->_dailyMissionMainView.Get());
        ASSERT_NE(daily, nullptr);
        daily->UpdateView();
        Step();
        // With no missions in either case, the lock decides which object shows: locked shows the
        // lock alone, open shows the empty screen and the weekly object. The text is read in the
        // locked case, where unlock level 25 gives "Level 25".
        EXPECT_EQ(daily->_missionsLockedObject->ActiveSelf(), c.locked) << c.unlockLevel;
        EXPECT_EQ(daily->noMissionsPanel->ActiveSelf(), !c.locked) << c.unlockLevel;
        EXPECT_EQ(daily->_weeklyMissionsObject->ActiveSelf(), !c.locked) << c.unlockLevel;
        if (c.locked)
            EXPECT_EQ(daily->_unlockText->GetText(), "Level 25");
        engine::Destroy(page);
        Step();
    }
}

}  // namespace
