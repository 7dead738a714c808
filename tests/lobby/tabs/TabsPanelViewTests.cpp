/*
 * Drives a whole tab panel by direct switches, clicks, swipes and lobby events, and checks which
 * pages hold content, which tab is current and what is reported. Loading and page moves spread
 * over frames, so tests step frames between an action and its checks. The panel's current tab and
 * the snapper's page are checked separately, since they can differ while content is being set up.
 * The last tests cover the crafting portal, whose entry turns swiping off and whose leave turns it
 * on again.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "crafting/views/CraftingUIPortal.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "lobby/ICraftingUIPortal.h"
#include "lobby/ILobbyTabsPanel.h"
#include "lobby/LobbyManager.h"
#include "lobby/tabs/ITabScreenContentView.h"
#include "lobby/tabs/TabsPanelFixture.h"

namespace {

using Window = std::set<int>;

// A display mode, a starting tab and a chain of switches, each with the set of pages expected to
// hold content afterwards.
struct SwitchCase {
    const char* name;
    TabsPanelDisplayMode mode;
    int32_t initial;
    Window initialWindow;
    // Run in order on one panel, so each switch starts from the tab the one before it reached.
    std::vector<std::pair<int32_t, Window>> switches;
};

class TabsPanelSwitchTest : public TabsPanelFixture,
                            public ::testing::WithParamInterface<SwitchCase> {};

}  // namespace

TEST_P(TabsPanelSwitchTest, KeepsTheContentOfTheWindowOnly) {
    const SwitchCase& c = GetParam();
    Tabs(6);
    Build(true, c.initial, c.mode);
    EXPECT_EQ(WithContent(), c.initialWindow);
    std::vector<std::pair<int32_t, int32_t>> transitions;
    // The returned handle is kept in a local so that the subscription lasts through the switches.
    auto watch = panel->OnPageEndTransition().AddScoped(
        [&](int32_t from, int32_t to) { transitions.emplace_back(from, to); });
    int32_t from = c.initial;
    for (const auto& [to, window] : c.switches) {
        SwitchTo(to);
        EXPECT_EQ(WithContent(), window) << "switch to " << to;
        EXPECT_EQ(panel->CurrentTabIndex(), to);
        EXPECT_EQ(snapper->CurrentPage(), to);
        // Stops the test before back() is called on an empty vector, which would be undefined.
        ASSERT_FALSE(transitions.empty());
        EXPECT_EQ(transitions.back(), std::make_pair(from, to));
        from = to;
    }
}

// With six tabs, the window around 5 is cut to {4, 5} at the end of the list. Going on to 3 gives
// {2, 3, 4}: page 4 stays, 5 is dropped, 2 and 3 are loaded. ShowAll keeps all six wherever the
// switch goes.
INSTANTIATE_TEST_SUITE_P(Windows, TabsPanelSwitchTest,
                         ::testing::Values(SwitchCase{"NeighborsFiveToThree",
                                                      TabsPanelDisplayMode::ShowActiveAndNeighbors,
                                                      5,
                                                      {4, 5},
                                                      {{3, {2, 3, 4}}}},
                                           SwitchCase{"NeighborsOneToTwo",
                                                      TabsPanelDisplayMode::ShowActiveAndNeighbors,
                                                      1,
                                                      {0, 1, 2},
                                                      {{2, {1, 2, 3}}, {0, {0, 1}}}},
                                           SwitchCase{"ActiveOnly",
                                                      TabsPanelDisplayMode::ShowActiveOnly,
                                                      0,
                                                      {0},
                                                      {{2, {2}}, {1, {1}}}},
                                           SwitchCase{"ShowAll",
                                                      TabsPanelDisplayMode::ShowAll,
                                                      0,
                                                      {0, 1, 2, 3, 4, 5},
                                                      {{4, {0, 1, 2, 3, 4, 5}}}}),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {

// Content whose set-up the test finishes.
class SlowContent : public engine::Component, public ITabScreenContentView {
public:
    engine::Task<void> Initialize() override {
        // Counted before the wait, so the test can tell set-up that has begun from set-up that has
        // finished.
        ++started;
        co_await gate.Task();
    }
    // Static because the panel creates the component through a template and the test holds no
    // pointer to it. Static state outlives a test, so a test using it must reset both members
    // first.
    static inline engine::TaskCompletionSource<void> gate;
    static inline int started = 0;
};

}  // namespace

TEST_F(TabsPanelFixture, ASwitchMovesThePageOnlyOnceTheNewContentIsSetUpThenDropsThePrevious) {
    Tabs(3);
    SlowContent::gate = {};
    SlowContent::started = 0;
    panel->tabsInitializationData[2].screenSource.contentAsset = "Content/Slow";
    // The template adds SlowContent to its root, so loading tab 2 waits on the gate.
    engine::Assets::Register("Content/Slow", std::make_shared<engine::Template>("Content/Slow", [] {
                                 auto root = engine::GameObject::CreateDetached("Slow", true);
                                 root->AddComponent<SlowContent>();
                                 return root;
                             }));
    Build(true, 0, TabsPanelDisplayMode::ShowActiveOnly);
    SwitchTo(2);
    EXPECT_EQ(SlowContent::started, 1);
    // While the gate is closed the old page keeps its content and stays in view, so the user never
    // faces a half-built page.
    EXPECT_EQ(WithContent(), (Window{0, 2}));
    EXPECT_EQ(snapper->CurrentPage(), 0);
    // Lets the waiting set-up resume; the two frames after it cover the page move and the removal
    // of page 0.
    SlowContent::gate.TrySetResult();
    StepFrames(2);
    EXPECT_EQ(WithContent(), Window{2});
    EXPECT_EQ(snapper->CurrentPage(), 2);
}

TEST_F(TabsPanelFixture, SwitchesThatOverlapLoadEachPageOnce) {
    Tabs(6);
    Build(true, 0);
    std::vector<std::pair<int32_t, int32_t>> transitions;
    auto watch = panel->OnPageEndTransition().AddScoped(
        [&](int32_t from, int32_t to) { transitions.emplace_back(from, to); });
    // Both switches ask for tab 4's content before either load is done.
    engine::Forget(panel->ShowAndHideTabs(3, true));
    // Starts with no frame stepped since the switch to 3. The windows {2, 3, 4} and {4, 5} share
    // page 4.
    engine::Forget(panel->ShowAndHideTabs(5, true));
    StepFrames(5);
    EXPECT_EQ(panel->CurrentTabIndex(), 5);
    EXPECT_EQ(WithContent(), (Window{4, 5}));
    // A second load of the same page would leave two children here.
    EXPECT_EQ(panel->TabScreens()[4]->mainHolder->ChildCount(), 1);
    EXPECT_EQ(Logs().Count(engine::LogType::Error), 0u);
    EXPECT_EQ(snapper->CurrentPage(), 5);
    // The overtaken switch to 3 reports nothing, and the one that counts starts from 0, the last
    // tab really shown.
    EXPECT_EQ(transitions, (std::vector<std::pair<int32_t, int32_t>>{{0, 5}}));
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(Button(i).selectedTabIcon->GameObject().ActiveSelf(), i == 5) << i;
}

TEST_F(TabsPanelFixture, ASwitchPlaysTheSoundOnceAndTheCurrentTabAgainDoesNothing) {
    Tabs(3);
    Build();
    int transitions = 0;
    auto watch = panel->OnPageEndTransition().AddScoped([&](int32_t, int32_t) { ++transitions; });
    // Build already made tab 0 current, so this switch must neither play the sound nor report a
    // transition.
    SwitchTo(0);
    EXPECT_TRUE(audio->PlayedClips().empty());
    EXPECT_EQ(transitions, 0);
    SwitchTo(1);
    EXPECT_EQ(audio->PlayedClips(), std::vector<std::string>{"TabSwitch"});
    EXPECT_EQ(transitions, 1);
    // The second argument decides on the sound: with false the transition count rises to 2 while
    // the clip count stays at 1.
    engine::Forget(panel->ShowAndHideTabs(2, false));
    StepFrames(2);
    EXPECT_EQ(audio->PlayedClips().size(), 1u);
    EXPECT_EQ(transitions, 2);
}

TEST_F(TabsPanelFixture, AClickOnAButtonSwitchesToItsTab) {
    Tabs(3);
    Build();
    // Goes through the pointer rather than ShowAndHideTabs, so the button's own click handling is
    // covered, and the status must count the click once.
    finger.Click(Button(2).GameObject());
    StepFrames(20);
    EXPECT_EQ(panel->CurrentTabIndex(), 2);
    EXPECT_EQ(Status(2).clicks, 1);
}

namespace {
class TabsPanelDragTest : public TabsPanelFixture, public ::testing::WithParamInterface<bool> {};
}  // namespace

TEST_P(TabsPanelDragTest, DragsSwitchTabsOnlyWithDragOn) {
    const bool drag = GetParam();
    Tabs(3);
    Build(drag);
    // Drags 900 units to the left inside the page strip, which moves one page on, from tab 0 to
    // tab 1.
    finger.Swipe({1500, 500}, {600, 500}, 6);
    StepFrames(30);
    EXPECT_EQ(panel->CurrentTabIndex(), drag ? 1 : 0);
    // A page change that the snapper reports by itself switches only with drag on.
    snapper->GoToPage(2);
    StepFrames(30);
    EXPECT_EQ(panel->CurrentTabIndex(), drag ? 2 : 0);
}

INSTANTIATE_TEST_SUITE_P(DragOnAndOff, TabsPanelDragTest, ::testing::Bool());

// Navigation matches tabType. "Shop" is only what the button shows, so the first call logs an
// error and stays on tab 0, while "T2" reaches the same entry.
TEST_F(TabsPanelFixture, NavigateToTabFindsTheStatusNameNotTheDisplayName) {
    Tabs(3);
    panel->tabsInitializationData[2].tabDisplayName = "Shop";
    Build();
    panel->NavigateToTab("Shop");
    StepFrames(2);
    EXPECT_EQ(panel->CurrentTabIndex(), 0);
    EXPECT_TRUE(
        Logs().Contains("Could not navigate to tab of type Shop as not correlating tab "
                        "was found live."));
    panel->NavigateToTab("T2");
    StepFrames(2);
    EXPECT_EQ(panel->CurrentTabIndex(), 2);
    ExpectErrors({"Could not navigate to tab of type Shop"});
}

TEST_F(TabsPanelFixture, AFailedContentLoadIsTriedAgainAtTheNextSwitchToItsTab) {
    Tabs(4);
    panel->tabsInitializationData[3].screenSource.contentAsset = "Content/Late";
    ExpectErrors({"Content/Late", "Tab screen T3 failed to load visuals."});
    Build(true, 0, TabsPanelDisplayMode::ShowActiveOnly);
    SwitchTo(3);
    // The failed page is empty and the previous one has been dropped all the same, so no page
    // holds content.
    EXPECT_EQ(WithContent(), Window{});
    EXPECT_EQ(Logs().CountContaining("Tab screen T3 failed to load visuals."), 1u);
    RegisterContent("Content/Late");
    // Tab 3 is still current despite the failure, and switching to the current tab does nothing,
    // so the test has to leave it before a second try.
    SwitchTo(0);
    SwitchTo(3);
    EXPECT_EQ(WithContent(), Window{3});
}

TEST_F(TabsPanelFixture, BuildsOnceWhenTheLobbyFeaturesAreReadyAndTheFirstTabCountsAsClicked) {
    Tabs(3);
    panel->initialIndex = 1;
    int built = 0;
    auto watch = panel->OnTabsBuildComplete().AddScoped([&] { ++built; });
    // Runs the panel's start, after which it waits for the lobby's features instead of building.
    Step();
    EXPECT_FALSE(panel->ViewWasBuilt());
    LobbyManager::OnFeaturesUpdateComplete().Invoke();
    EXPECT_TRUE(panel->ViewWasBuilt());
    StepFrames(3);
    EXPECT_EQ(built, 1);
    // Both ways to start a build are tried again, and neither may build a second time or
    // initialize a status twice.
    panel->BuildView();
    LobbyManager::OnFeaturesUpdateComplete().Invoke();
    StepFrames(3);
    EXPECT_EQ(built, 1);
    EXPECT_EQ(panel->TabButtons().size(), 3u);
    EXPECT_EQ(Status(1).clicks, 1);
    EXPECT_EQ(Status(0).clicks + Status(2).clicks, 0);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Status(i).initialized, 1);
    EXPECT_EQ(snapper->CurrentPage(), 1);
    EXPECT_EQ(LobbyTabsPanelSlot::Instance(), static_cast<ILobbyTabsPanel*>(panel));
    EXPECT_EQ(TabsPanelView::Instance(), panel);
}

// Tabs is not called, so the list is empty, yet listeners waiting for the build must still hear
// that it is complete.
TEST_F(TabsPanelFixture, AnEmptyTabListStillCompletesTheBuild) {
    int built = 0;
    auto watch = panel->OnTabsBuildComplete().AddScoped([&] { ++built; });
    Build();
    EXPECT_EQ(built, 1);
    EXPECT_TRUE(panel->TabButtons().empty());
}

TEST_F(TabsPanelFixture, ATabWithoutStatusIsBuiltPlainAndTheBuildEnds) {
    Tabs(2);
    TabDataModel orphan;
    orphan.tabType = "Nowhere";
    // Borrows tab 0's content so that the page itself can load and only the status is missing.
    orphan.screenSource.contentAsset = "Content/T0";
    panel->tabsInitializationData.push_back(orphan);
    ExpectErrors({"No tab status mapped to name Nowhere"});
    int built = 0;
    auto watch = panel->OnTabsBuildComplete().AddScoped([&] { ++built; });
    // Starting on the orphan tab also takes it through the selection of the first tab, where a
    // status would be told of a click.
    Build(true, 2);
    EXPECT_EQ(built, 1);
    EXPECT_EQ(Logs().CountContaining("No tab status mapped to name Nowhere"), 1u);
    EXPECT_FALSE(panel->GetButtonLockedState(2));
    EXPECT_FALSE(Button(2).notificationIcon->ActiveSelf());
    // With neither a display name nor a status, the name comes from tabType.
    EXPECT_EQ(Button(2).tabNameTop->GetText(), "Nowhere");
    SwitchTo(0);
    SwitchTo(2);
    EXPECT_EQ(panel->CurrentTabIndex(), 2);
}

// Index 7 with three tabs becomes 0, and tab 0 is then treated as a normal start: it counts as
// clicked and its window is {0, 1}.
TEST_F(TabsPanelFixture, AnInitialIndexOutsideTheListFallsBackToTheFirstTab) {
    Tabs(3);
    ExpectErrors({"initial index 7"});
    Build(true, 7);
    EXPECT_TRUE(Logs().Contains("Tab panel initial index 7 is outside its 3 tabs; using 0."));
    EXPECT_EQ(panel->CurrentTabIndex(), 0);
    EXPECT_EQ(Status(0).clicks, 1);
    EXPECT_EQ(WithContent(), (Window{0, 1}));
}

TEST_F(TabsPanelFixture, TheInstanceReadsAbsentOnceThePanelIsGone) {
    Build();
    engine::Destroy(&panel->GameObject());
    Step();
    EXPECT_EQ(TabsPanelView::Instance(), nullptr);
    EXPECT_EQ(LobbyTabsPanelSlot::Instance(), nullptr);
}

namespace {

// A portal that does nothing by itself, so the test decides when each animation event fires. It
// fills the portal slot for as long as it exists.
class LatePortal : public engine::Component, public ICraftingUIPortal {
public:
    engine::Event<>& OnBeginEnterAnimation() override { return beginEnter; }
    engine::Event<>& OnEndEnterAnimation() override { return endEnter; }
    engine::Event<>& OnBeginLeaveAnimation() override { return beginLeave; }
    engine::Event<>& OnEndLeaveAnimation() override { return endLeave; }
    bool ShowingCrafting() const override { return false; }
    void Leave() override {}
    engine::Event<> beginEnter, endEnter, beginLeave, endLeave;

protected:
    void Created() override {
        CraftingUIPortalSlot::Register(engine::Ref<ICraftingUIPortal>(this));
    }
    void Destroyed() override { CraftingUIPortalSlot::Unregister(this); }
};

}  // namespace

TEST_F(TabsPanelFixture, SwipeIsOffWhileTheVillageEntersAndBackOnWhenItLeaves) {
    Tabs(3);
    Build(true);
    StepFrames(15);
    // Created well after the build, so the panel has to pick up a portal that was not there at its
    // start; the 11 frames leave it time for that.
    auto& portal = engine::GameObject::Create("Portal")->AddComponent<LatePortal>();
    StepFrames(11);
    portal.OnBeginEnterAnimation().Invoke();
    EXPECT_FALSE(scroll->Horizontal());
    // The same swipe reaches tab 1 in the drag test; here it must leave tab 0 current.
    finger.Swipe({1500, 500}, {600, 500}, 6);
    StepFrames(30);
    EXPECT_EQ(panel->CurrentTabIndex(), 0);
    portal.OnBeginLeaveAnimation().Invoke();
    EXPECT_TRUE(scroll->Horizontal());
    // Disabled, the panel leaves the portal.
    panel->SetEnabled(false);
    portal.OnBeginEnterAnimation().Invoke();
    EXPECT_TRUE(scroll->Horizontal());
    panel->SetEnabled(true);
    // Enabled again, the panel needs time to find the portal once more before it reacts to its
    // events.
    StepFrames(11);
    portal.OnBeginEnterAnimation().Invoke();
    EXPECT_FALSE(scroll->Horizontal());
}

// The same rule with the real portal, whose Enter and Leave raise the events in their own time.
TEST_F(TabsPanelFixture, WithTheVillagesPortalSwipeIsOffFromTheEntryToTheLeave) {
    Tabs(3);
    Build(true);
    StepFrames(15);
    engine::GameObject* screen = engine::GameObject::Create("VillageScreen", nullptr, true);
    auto& portal = screen->AddComponent<CraftingUIPortal>();
    portal.enterDurationInSeconds = 1;
    portal.leaveDurationInSeconds = 0.5f;
    StepFrames(11);
    EXPECT_TRUE(scroll->Horizontal());
    portal.Enter();
    EXPECT_FALSE(scroll->Horizontal());
    // Runs well past the 1 second entry: swiping must stay off while the village is open, not just
    // during the animation.
    StepFor(engine::Seconds(3));
    EXPECT_FALSE(scroll->Horizontal());
    portal.Leave();
    // Swiping returns as soon as the leave begins, not when its 0.5 second animation ends, and the
    // extra second below shows that it stays on.
    EXPECT_TRUE(scroll->Horizontal());
    StepFor(engine::Seconds(1));
    EXPECT_TRUE(scroll->Horizontal());
}
