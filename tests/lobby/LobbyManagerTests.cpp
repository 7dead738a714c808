// The lobby start-up: its order, its state, the cashier handlers, the wait
// for the tab panel and the crafting portal's blocker.
#include "LobbyManagerFixture.h"

#include <chrono>

#include "engine/tasks/Forget.h"

using namespace std::chrono_literals;

namespace {

// The names are the strings the fixture's overrides record when an initialiser is called, so they
// must match those exactly. Player statistics is recorded too but then runs the real initialiser.
const std::vector<std::string> kStartOrder = {
    "energy", "player statistics", "battle pass", "crafting", "leaderboard", "missions", "race"};

// Shared by all listeners, so a test that reads it sets it to 0 first and then sees the sum over
// its listeners.
int g_initializedCalls = 0;

struct InitializedListener {
    void OnInitialized() { ++g_initializedCalls; }
};

}  // namespace

TEST_F(LobbyManagerTest, TheStartUpRunsTheFeaturesInOrderThenAnnouncesTheLobby) {
    int featuresComplete = 0;
    auto counting = LobbyManager::OnFeaturesUpdateComplete().AddScoped([&] { ++featuresComplete; });
    // Two features end only frames after they start, crafting after 3 and race after 1. The start
    // order must hold all the same, and completion must be announced once.
    record.scripts["crafting"] = {FeatureScript::Kind::AfterFrames, 3};
    record.scripts["race"] = {FeatureScript::Kind::AfterFrames, 1};
    MakeLobby();
    // The manager exists but no login has been answered yet, so no feature may have started.
    EXPECT_TRUE(record.started.empty());
    LogIn();
    ASSERT_TRUE(AwaitLobbyDone());
    EXPECT_EQ(record.started, kStartOrder);
    EXPECT_EQ(featuresComplete, 1);
    EXPECT_EQ(LinesWith("Lobby features initialized.").size(), 1u);
    // Without a tab panel the lobby is done in the frame its features are.
    EXPECT_EQ(record.FrameOf("lobby done"), record.FrameOf("features done"));
    EXPECT_EQ(LobbyManager::GetState(), LobbyManagerState::LobbyInitializedPostLogin);
    // Events are counted through the log lines for unknown event ids. The id must be followed by a
    // space or end the message, so a line for "11" is not counted as "1". A first start raises
    // "1", a return "11".
    EXPECT_EQ(ImsEvents("1"), 1u);
    EXPECT_EQ(ImsEvents("11"), 0u);
    // A later login does not start this lobby again.
    LogIn();
    StepFrames(5);
    EXPECT_EQ(record.Count("lobby done"), 1);
    Logs().ExpectNoErrorsExcept();
}

TEST_F(LobbyManagerTest, AnUnsuccessfulLoginGivesOnlyTheErrorLineAndALaterOneStartsTheLobby) {
    ExpectErrors({"Quarlo lobby manager failed to initialize. Login response invalid."});
    ScriptedLobbyManager& manager = MakeLobby();
    // Delivered straight to the manager, since the fixture's LogIn() asserts success. A failed
    // status and a default-made response are both refused, each with one error line, which gives
    // the two lines expected below.
    manager.Deliver(Response(ResponseStatus::JsonStsNotSuccess));
    manager.Deliver(Response());
    StepFrames(3);
    EXPECT_TRUE(record.started.empty());
    EXPECT_EQ(
        LinesWith("Quarlo lobby manager failed to initialize. Login response invalid.").size(), 2u);
    EXPECT_EQ(ImsEvents("1"), 0u);

    // Still registered: the next login starts it.
    LogIn();
    ASSERT_TRUE(AwaitLobbyDone());
    EXPECT_EQ(record.started, kStartOrder);
}

TEST_F(LobbyManagerTest, FailingFeaturesAreLoggedAndTheLobbyStillInitializes) {
    ExpectErrors({"Lobby feature"});
    // Covers both ways to fail: battle pass throws before it hands out a task, missions fails 4
    // frames into its task. Neither may stop the features after it or the lobby itself.
    record.scripts["battle pass"] = {FeatureScript::Kind::ThrowsAtOnce, 0};
    record.scripts["missions"] = {FeatureScript::Kind::FailsAfterFrames, 4};
    MakeLobby();
    LogIn();
    ASSERT_TRUE(AwaitLobbyDone());
    // The failing features are in the list too, because a name is recorded before its script runs.
    EXPECT_EQ(record.started, kStartOrder);
    EXPECT_EQ(LinesWith("Lobby feature battle pass failed to initialize: battle pass broke").size(),
              1u);
    EXPECT_EQ(LinesWith("Lobby feature missions failed to initialize: missions failed late").size(),
              1u);
    EXPECT_EQ(LinesWith("failed to initialize").size(), 2u);
    EXPECT_EQ(LobbyManager::GetState(), LobbyManagerState::LobbyInitializedPostLogin);
    EXPECT_EQ(ImsEvents("1"), 1u);
}

TEST_F(LobbyManagerTest, AReturnToTheLobbyRefreshesWithoutAnnouncingAgain) {
    g_initializedCalls = 0;
    InitializedListener listener;
    // Twice before the first lobby: it runs once.
    LobbyManager::RegisterOnLobbyInitialized(&listener, &InitializedListener::OnInitialized);
    // The same listener and method again must not add a second call, so the counter stands at 1
    // after the first lobby.
    LobbyManager::RegisterOnLobbyInitialized(&listener, &InitializedListener::OnInitialized);
    int featuresComplete = 0;
    auto counting = LobbyManager::OnFeaturesUpdateComplete().AddScoped([&] { ++featuresComplete; });
    MakeLobby();
    LogIn();
    ASSERT_TRUE(AwaitLobbyDone());
    EXPECT_EQ(g_initializedCalls, 1);
    // A handler put in place of the cashier's: a second registration would
    // replace it again.
    int replacement = 0;
    ims->AddActionHandler(
        LobbyManager::OPEN_CASHIER_ACTION,
        [&](const auto&, int32_t, auto, const auto&) { ++replacement; }, true);

    LeaveLobby();
    // Set between the two managers: the old one is gone and the new one has not started, so the
    // new one finds the return state when it starts.
    LobbyManager::SetState(LobbyManagerState::ReturnToLobby);
    MakeLobby();  // the login answer is held: it starts at once
    // The record outlives each manager, so its counts add up over the lobbies: 2 here and 3 after
    // the next return.
    ASSERT_TRUE(AwaitLobbyDone(2));
    EXPECT_EQ(featuresComplete, 2);
    EXPECT_EQ(g_initializedCalls, 1);
    EXPECT_EQ(LobbyManager::GetState(), LobbyManagerState::ReturnToLobby);
    EXPECT_EQ(ImsEvents("1"), 1u);
    EXPECT_EQ(ImsEvents("11"), 1u);
    // No second set of handlers.
    ims->ExecuteAction(CashierZone(), 0, std::nullopt, nullptr);
    EXPECT_EQ(replacement, 1);

    // After the first lobby a registration runs at once, on returns too.
    InitializedListener later;
    LobbyManager::RegisterOnLobbyInitialized(&later, &InitializedListener::OnInitialized);
    // One call from the first listener and one from the later one, which ran during its
    // registration without waiting for another lobby.
    EXPECT_EQ(g_initializedCalls, 2);

    LeaveLobby();
    // The state a first start leaves behind counts as a return as well: event "11" goes from 1 to
    // 2.
    LobbyManager::SetState(LobbyManagerState::LobbyInitializedPostLogin);
    MakeLobby();
    ASSERT_TRUE(AwaitLobbyDone(3));
    EXPECT_EQ(ImsEvents("11"), 2u);
}

TEST_F(LobbyManagerTest, APanelThatNeverReportsHoldsTheLobbyForFiveSecondsOfGameTime) {
    TestTabsPanel& panel = MakePanel();
    MakeLobby();
    LogIn();
    ASSERT_TRUE(PumpUntil([&] { return record.Count("features done") == 1; }, 20s));
    // The lobby waits with one handler on the panel's event. It must be gone once the wait ends,
    // or a late report would reach a lobby that is already done.
    EXPECT_EQ(panel.built.Count(), 1u);
    const int64_t featuresDone = record.FrameOf("features done");
    // Frames of a fixed length from here on: 5 s is 300 of them.
    ASSERT_TRUE(StepUntil([&] { return record.Count("lobby done") == 1; }, 6s));
    const int64_t frames = record.FrameOf("lobby done") - featuresDone;
    // 5 s at 60 frames a second is 300 frames, and the bounds allow for a frame or two at either
    // end of the wait.
    EXPECT_GE(frames, 299);
    EXPECT_LE(frames, 302);
    EXPECT_EQ(panel.built.Count(), 0u);
}

TEST_F(LobbyManagerTest, APanelThatReportsReleasesTheLobbyAtOnce) {
    TestTabsPanel& panel = MakePanel();
    // The panel builds its tabs on the features' event, some frames later.
    auto building = LobbyManager::OnFeaturesUpdateComplete().AddScoped([&] {
        // The panel is a parameter and not a capture because the lambda is a temporary, destroyed
        // before the coroutine resumes. Parameters are copied into the coroutine's frame, while
        // captures would be gone after the first wait.
        engine::Forget([](TestTabsPanel* tabs) -> engine::Task<void> {
            co_await engine::DelayFrames(2);
            tabs->built.Invoke();
        }(&panel));
    });
    MakeLobby();
    LogIn();
    ASSERT_TRUE(AwaitLobbyDone());
    // The panel reports 2 frames after the features are done, so a difference of 2 means the lobby
    // finished in the very frame of the report.
    EXPECT_EQ(record.FrameOf("lobby done") - record.FrameOf("features done"), 2);
    EXPECT_EQ(panel.built.Count(), 0u);
}

TEST_F(LobbyManagerTest, TheCashierOpensOnThePanelAndClosesThePopupAfterTheSlide) {
    TestTabsPanel& panel = MakePanel();
    MakeLobby();
    LogIn();
    // Without the panel's report the lobby would be held until its time-out.
    ASSERT_TRUE(BuildTabsAfterFeatures(panel, 1));

    record.showingPopups = true;
    std::vector<bool> answers;
    const auto zone = CashierZone();
    ims->ExecuteAction(zone, 0, std::nullopt, [&](bool opened) { answers.push_back(opened); });
    EXPECT_EQ(panel.navigations, (std::vector<std::string>{"IMSBuyPage"}));
    // The answer comes as soon as the navigation is asked for, while the popup stays open until
    // the page has slid in.
    EXPECT_EQ(answers, (std::vector<bool>{true}));
    EXPECT_EQ(record.closedPopups, 0);
    panel.pageEnded.Invoke(0, 3);
    // The second slide must close nothing: the handler armed by the action works for one slide
    // only, so the count stays at 1.
    panel.pageEnded.Invoke(3, 0);
    EXPECT_EQ(record.closedPopups, 1);

    // Decision 7 navigates too and calls back, well before its time-out.
    const int64_t asked = engine::Time::FrameCount();
    auto task = ims->ExecuteDecision(
        std::make_shared<IMSDecision>(7, 0, nullptr, std::vector<std::string>{}));
    ASSERT_TRUE(StepUntil([&] { return task.Completed(); }, 3s));
    // A task that ended by time-out would also count as completed, so the two-frame limit is what
    // shows that the decision was called back.
    EXPECT_LE(engine::Time::FrameCount() - asked, 2);
    EXPECT_EQ(panel.navigations.size(), 2u);
}

// On the cashier's page already no slide comes: the popup closes at once and
// the next slide closes nothing.
TEST_F(LobbyManagerTest, TheCashierOnItsCurrentTabClosesThePopupAtOnce) {
    TestTabsPanel& panel = MakePanel();
    MakeLobby();
    LogIn();
    ASSERT_TRUE(BuildTabsAfterFeatures(panel, 1));
    panel.current = LobbyManager::CASHIER_TAB;

    record.showingPopups = true;
    std::vector<bool> answers;
    ims->ExecuteAction(CashierZone(), 0, std::nullopt,
                       [&](bool opened) { answers.push_back(opened); });
    EXPECT_EQ(answers, (std::vector<bool>{true}));
    EXPECT_EQ(record.closedPopups, 1);
    EXPECT_TRUE(panel.pageEnded.Empty()) << "no handler armed";
    panel.pageEnded.Invoke(3, 0);
    EXPECT_EQ(record.closedPopups, 1);
}

TEST_F(LobbyManagerTest, WithoutAPanelTheCashierLogsTheDebugTextAndTheActionAnswersFalse) {
    MakeLobby();
    LogIn();
    ASSERT_TRUE(AwaitLobbyDone());
    std::vector<bool> answers;
    const auto zone = CashierZone();
    ims->ExecuteAction(zone, 0, std::nullopt, [&](bool opened) { answers.push_back(opened); });
    EXPECT_EQ(answers, (std::vector<bool>{false}));
    // The decision has no answer to give, but it must still complete. Action and decision log the
    // text once each, hence two lines.
    auto task = ims->ExecuteDecision(
        std::make_shared<IMSDecision>(7, 0, nullptr, std::vector<std::string>{}));
    ASSERT_TRUE(StepUntil([&] { return task.Completed(); }, 3s));
    const std::string text =
        "Cannot open cashier as the tabs screen view is null (likely because we're not in "
        "lobby.\nIf you are in lobby and getting this bug, this means that there is a missing "
        "reference on GondelIMS so please fix it.";
    EXPECT_EQ(LinesWith(text).size(), 2u);
}

TEST_F(LobbyManagerTest, ACashierActionAfterTheRegisteringManagerWentReachesTheNextOne) {
    TestTabsPanel& panel = MakePanel();
    MakeLobby();
    LogIn();
    ASSERT_TRUE(BuildTabsAfterFeatures(panel, 1));
    // The panel is not one of the lobby's objects, so it outlives the first manager and serves the
    // second. The cashier handler dates from the first lobby and has to find the manager that is
    // loaded now.
    LeaveLobby();
    LobbyManager::SetState(LobbyManagerState::ReturnToLobby);
    MakeLobby();
    ASSERT_TRUE(BuildTabsAfterFeatures(panel, 2));

    record.showingPopups = true;
    const auto zone = CashierZone();
    ims->ExecuteAction(zone, 0, std::nullopt, nullptr);
    panel.pageEnded.Invoke(0, 3);
    EXPECT_EQ(record.closedPopups, 1);

    // With no lobby loaded nothing counts as shown.
    LeaveLobby();
    record.showingPopups = true;
    // The record says a popup is shown, but there is no manager to ask, so the slide that follows
    // closes nothing and the count stays at 1.
    ims->ExecuteAction(zone, 0, std::nullopt, nullptr);
    panel.pageEnded.Invoke(0, 3);
    EXPECT_EQ(record.closedPopups, 1);
}

TEST_F(LobbyManagerTest, TheBlockerIsUpExactlyWhileThePortalsEnterAnimationPlays) {
    // Portal and manager may appear in either order, and the manager has to hook up to the
    // portal's events both ways.
    for (const bool portalFirst : {true, false}) {
        SCOPED_TRACE(portalFirst ? "portal before the manager" : "portal after the manager");
        engine::GameObject* portalObject = nullptr;
        TestCraftingPortal* portal = nullptr;
        const auto makePortal = [&] {
            portalObject = engine::GameObject::Create("Portal", nullptr, true);
            portal = &portalObject->AddComponent<TestCraftingPortal>();
        };
        if (portalFirst)
            makePortal();
        MakeLobby();
        if (!portalFirst)
            makePortal();
        EXPECT_FALSE(Blocker()->ActiveSelf());
        portal->begin.Invoke();
        EXPECT_TRUE(Blocker()->ActiveSelf());
        portal->end.Invoke();
        EXPECT_FALSE(Blocker()->ActiveSelf());

        // A cashier action leaves the village.
        LogIn();
        // The record is shared by both passes, so the second pass waits for the second "lobby
        // done".
        ASSERT_TRUE(AwaitLobbyDone(portalFirst ? 1 : 2));
        portal->showing = true;
        const auto zone = CashierZone();
        ims->ExecuteAction(zone, 0, std::nullopt, nullptr);
        EXPECT_EQ(portal->left, 1);

        LeaveLobby();
        // The portal must go before the next pass, or the manager made there would find this one
        // still registered.
        engine::Destroy(portalObject);
        Step();
    }
}

TEST_F(LobbyManagerTest, WithTheVillagesPortalTheBlockerIsUpExactlyDuringItsEntry) {
    MakeLobby();
    CraftingUIPortal& portal = MakeRealPortal();
    Step();
    portal.Enter();
    EXPECT_TRUE(Blocker()->ActiveSelf());
    // The entry lasts 1 s: at 0.95 s the blocker is still up, and 0.1 s later, at 1.05 s, it is
    // down.
    StepFor(engine::Seconds(0.95));
    EXPECT_TRUE(Blocker()->ActiveSelf());
    StepFor(engine::Seconds(0.1));
    EXPECT_FALSE(Blocker()->ActiveSelf());
    // The cashier leaves the village first.
    LogIn();
    ASSERT_TRUE(AwaitLobbyDone());
    const auto zone = CashierZone();
    ims->ExecuteAction(zone, 0, std::nullopt, nullptr);
    EXPECT_FALSE(portal.ShowingCrafting());
    // An entry cut short by a leave: the blocker goes with the leave.
    portal.Enter();
    StepFor(engine::Seconds(0.5));
    EXPECT_TRUE(Blocker()->ActiveSelf());
    portal.Leave();
    EXPECT_FALSE(Blocker()->ActiveSelf());
    // Runs past both the 0.5 s left of the entry and the 0.5 s leave, so a late event of either
    // would show up as a raised blocker.
    StepFor(engine::Seconds(2));
    EXPECT_FALSE(Blocker()->ActiveSelf());
}

TEST_F(LobbyManagerTest, AMissingBlockerOnlyWarns) {
    ScriptedLobbyManager& manager = MakeLobby();
    // Cleared after the manager has started, so the null is met when the portal begins its entry.
    // That costs one warning and nothing else.
    manager.raycastBlocker = nullptr;
    engine::GameObject* portalObject = engine::GameObject::Create("Portal", nullptr, true);
    portalObject->AddComponent<TestCraftingPortal>().begin.Invoke();
    EXPECT_EQ(LinesWith("Raycast blocker is null.").size(), 1u);
}
