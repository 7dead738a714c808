/*
 * Drives the lobby's start-up as one chain: Start waits for a login answer, OnPostLogin accepts
 * the first successful one, and the Initialize coroutine then runs the features, the wait for the
 * tabs and the announcement in that order. What must survive a scene change sits in LobbyStatics,
 * while flags and subscriptions of one scene are members. The in-app-message handlers are
 * registered once per world, so they look up the current panel and manager when called. Apart from
 * that chain, Enabled and Disabled attach and drop the crafting portal subscriptions that switch
 * the raycast blocker.
 */
#include "lobby/LobbyManager.h"

#include <chrono>
#include <exception>
#include <optional>
#include <utility>

#include "engine/core/Duration.h"
#include "engine/core/WorldScoped.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/OperationCanceled.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "engine/tasks/WhenAll.h"
#include "engine/tasks/WithTimeout.h"
#include "lobby/ICraftingUIPortal.h"
#include "lobby/ILobbyTabsPanel.h"
#include "messaging/QuarloIMSController.h"
#include "platform/common/ActionUtilities.h"
#include "platform/common/GeneralUtilities.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/user/QuarloUserController.h"

namespace {

// What outlives one lobby scene: one copy per world.
struct LobbyStatics {
    // Decides which end-of-flow event is fired. It stays PostLogin until a start-up completes or
    // SetState changes it.
    LobbyManagerState state = LobbyManagerState::PostLogin;
    engine::Event<> onLobbyInitialized;
    bool isLobbyInitialized = false;
    engine::Event<> onFeaturesUpdateComplete;
    bool imsHasBeenSetUp = false;
    // Destroyed does not clear this, so Current relies on the Ref to read null once the manager is
    // gone.
    engine::Ref<LobbyManager> current;
};

LobbyStatics& Statics() {
    return engine::WorldScoped<LobbyStatics>::GetOrCreate();
}

// Takes the task by value, so that the coroutine owns it until it ends. The name is kept as a bare
// pointer across the wait, which is why callers pass string literals.
engine::Task<void> Guarded(const char* name, engine::Task<void> feature) {
    try {
        co_await feature;
    } catch (const engine::OperationCanceled&) {
        // Cancellation is passed on to whoever awaits the feature, not logged as a failure and
        // counted as done.
        throw;
    } catch (const std::exception& error) {
        QuarloLogger::ErrorFormat("Lobby feature {0} failed to initialize: {1}", name,
                                  error.what());
    }
}

const engine::Json& EmptyJson() {
    // Static, because the start-up coroutines keep a reference to it across their waits.
    static const engine::Json empty;
    return empty;
}

}  // namespace

LobbyManagerState LobbyManager::State() {
    return Statics().state;
}

void LobbyManager::SetState(LobbyManagerState state) {
    Statics().state = state;
}

engine::Event<>& LobbyManager::OnFeaturesUpdateComplete() {
    return Statics().onFeaturesUpdateComplete;
}

engine::Event<>& LobbyManager::OnLobbyInitialized() {
    return Statics().onLobbyInitialized;
}

bool LobbyManager::IsLobbyInitialized() {
    return Statics().isLobbyInitialized;
}

LobbyManager* LobbyManager::Current() {
    return Statics().current.Get();
}

bool LobbyManager::FeaturesUpdateCompleted() {
    const LobbyManager* current = Current();
    return current != nullptr && current->m_featuresUpdateCompleted;
}

void LobbyManager::Start() {
    // Set before registering: Register may run OnPostLogin at once, and features started there may
    // already ask for Current().
    Statics().current = this;
    m_onLogin.Register([this](const Response& response) { OnPostLogin(response); }, LOGIN_PRIORITY);
    // A login answer already held ran the start-up inside Register.
    if (m_startUpBegun)
        m_onLogin.Remove();
}

void LobbyManager::Destroyed() {
    // The registered callback captures this, so it must not stay behind when the component goes.
    m_onLogin.Remove();
}

void LobbyManager::Enabled() {
    TrySubscribeToEnterCraftingWhenUiPortalIsCreated();
}

void LobbyManager::Disabled() {
    // These callbacks capture this as well. Enabled looks the portal up anew and subscribes again.
    m_portalLoaded.Reset();
    m_portalEnterBegin.Reset();
    m_portalEnterEnd.Reset();
    m_portalLeaveBegin.Reset();
}

void LobbyManager::OnPostLogin(const Response& response) {
    // The start-up runs once per manager. A failed answer returns before the flag is set, so a
    // later successful one can still start the lobby.
    if (m_startUpBegun)
        return;
    if (!response.Success()) {
        QuarloLogger::Error("Quarlo lobby manager failed to initialize. Login response invalid.");
        return;
    }
    m_startUpBegun = true;
    m_onLogin.Remove();
    // Shares ownership of the JSON, since the features go on reading it by reference after this
    // call has returned.
    m_loginJson = response.SharedJsonNode();
    SetupIMS();
    const engine::Json& jsonData = m_loginJson ? *m_loginJson : EmptyJson();
    engine::Forget(Run(&LobbyManager::Initialize, this, std::cref(jsonData)),
                   "LobbyManager.Initialize");
}

engine::Task<void> LobbyManager::Initialize(const engine::Json& jsonData) {
    co_await InitializeFeatures(jsonData);
    // Comes before the wait for the tabs, so listeners for the features are not held up by a slow
    // panel.
    DoneInitializingFeatures();
    co_await InitializeUI(jsonData);
    DoneLobbyInitialization();
}

engine::Task<void> LobbyManager::InitializeFeatures(const engine::Json& jsonData) {
    // Required and optional features are treated alike here: both groups are waited for, and a
    // failure in either is logged and passed over.
    engine::Task<void> required = InitializeRequiredFeatures(jsonData);
    engine::Task<void> optional = InitializeOptionalFeatures(jsonData);
    co_await engine::WhenAll(required, optional);
}

engine::Task<void> LobbyManager::InitializeRequiredFeatures(const engine::Json& jsonData) {
    engine::Task<void> energy =
        StartFeature("energy", &LobbyManager::InitializeEnergySystem, jsonData);
    engine::Task<void> statistics =
        StartFeature("player statistics", &LobbyManager::InitializePlayerStatistics, jsonData);
    co_await engine::WhenAll(energy, statistics);
}

engine::Task<void> LobbyManager::InitializeOptionalFeatures(const engine::Json& jsonData) {
    std::vector<engine::Task<void>> features;
    features.push_back(StartFeature("battle pass", &LobbyManager::InitializeBattlePass, jsonData));
    features.push_back(StartFeature("crafting", &LobbyManager::InitializeCrafting, jsonData));
    features.push_back(StartFeature("leaderboard", &LobbyManager::InitializeLeaderboard, jsonData));
    features.push_back(StartFeature("missions", &LobbyManager::InitializeMissions, jsonData));
    features.push_back(StartFeature("race", &LobbyManager::InitializeRace, jsonData));
    co_await engine::WhenAll(features);
}

engine::Task<void> LobbyManager::StartFeature(
    const char* name, engine::Task<void> (LobbyManager::*initializer)(const engine::Json&),
    const engine::Json& jsonData) {
    try {
        // Exceptions thrown during the wait end in Guarded; the handler below sees those thrown
        // while the task is being created.
        return Guarded(name, Run(initializer, this, std::cref(jsonData)));
    } catch (const std::exception& error) {
        // An initialiser that is no coroutine may throw before it hands out a task.
        QuarloLogger::ErrorFormat("Lobby feature {0} failed to initialize: {1}", name,
                                  error.what());
        return engine::CompletedTask();
    }
}

engine::Task<void> LobbyManager::InitializePlayerStatistics(const engine::Json&) {
    if (QuarloUserController* users = QuarloUserController::Instance())
        (void)co_await users->GetUserStats();
}

void LobbyManager::DoneInitializingFeatures() {
    QuarloLogger::Info("Lobby features initialized.");
    // Set before the event, so a listener that asks FeaturesUpdateCompleted() during the callback
    // already gets true from the current manager.
    m_featuresUpdateCompleted = true;
    InvokeFeaturesInitCompleteEvent();
}

void LobbyManager::InvokeFeaturesInitCompleteEvent() {
    ActionUtilities::SafeInvoke(OnFeaturesUpdateComplete());
}

engine::Task<void> LobbyManager::InitializeUI(const engine::Json&) {
    co_await WaitForTabsBuild();
}

engine::Task<void> LobbyManager::WaitForTabsBuild() {
    ILobbyTabsPanel* panel = LobbyTabsPanelSlot::Instance();
    // Without a registered panel there is nothing to wait for, and the start-up goes on at once.
    if (panel == nullptr)
        co_return;
    engine::TaskCompletionSource<void> built;
    // Held by a shared_ptr so that the callback can end its own subscription. The callback keeps
    // only a weak_ptr: a strong one would make the subscription and its callback keep each other
    // alive after a timeout.
    auto handler = std::make_shared<engine::ScopedSubscription>();
    *handler = panel->OnTabsBuildComplete().AddScoped(
        [built, weak = std::weak_ptr<engine::ScopedSubscription>(handler)] {
            // Copied out of the closure first, because Reset may destroy the closure and its
            // captures while it is still running.
            const engine::TaskCompletionSource<void> source = built;
            if (auto subscription = weak.lock())
                subscription->Reset();
            source.TrySetResult();
        });
    // The default of 5 seconds gives 5000 ms. The result of the wait is dropped, so a finished
    // build and an expired timeout lead on alike.
    const engine::Duration timeout = engine::SaturatedDuration(
        std::chrono::milliseconds(GeneralUtilities::ToMiliseconds(tabsLoadingTimeout)));
    (void)co_await engine::WithTimeout(built.Task(), timeout);
    // After a timeout the subscription is still active; this ends it.
    handler->Reset();
}

void LobbyManager::DoneLobbyInitialization() {
    // Must come before the state changes below, because the event id is chosen from it: PostLogin
    // gives "1", but after the change to LobbyInitializedPostLogin the same call would send "11".
    FireEndOfFlowImsEvent();
    LobbyStatics& statics = Statics();
    if (statics.state == LobbyManagerState::PostLogin)
        statics.state = LobbyManagerState::LobbyInitializedPostLogin;
    if (!statics.isLobbyInitialized) {
        // Set before the event is raised, so a listener that calls RegisterOnLobbyInitialized from
        // its callback has its method run at once. Otherwise it would be added to an event that is
        // not raised a second time.
        statics.isLobbyInitialized = true;
        statics.onLobbyInitialized.Invoke();
    }
}

void LobbyManager::FireEndOfFlowImsEvent() {
    QuarloIMSController* ims = QuarloIMSController::Instance();
    if (ims == nullptr)
        return;
    // ReturnToLobby and LobbyInitializedPostLogin share the back-to-lobby id.
    const char* eventId =
        State() == LobbyManagerState::PostLogin ? LOGIN_IMS_EVENT : BACK_TO_LOBBY_IMS_EVENT;
    engine::Forget(ims->TriggerEvent(eventId, false), "LobbyManager.FireEndOfFlowImsEvent");
}

void LobbyManager::SetupIMS() {
    LobbyStatics& statics = Statics();
    if (statics.imsHasBeenSetUp)
        return;
    QuarloIMSController* ims = QuarloIMSController::Instance();
    if (ims == nullptr) {
        // Left for the next lobby manager, which finds the controller made.
        QuarloLogger::Warn("Lobby cashier handlers not registered: no in-app-message controller.");
        return;
    }
    // Set only once a controller was found, so that an early return above leaves the registration
    // open.
    statics.imsHasBeenSetUp = true;
    ims->AddActionHandler(
        OPEN_CASHIER_ACTION,
        [](const std::shared_ptr<IMSInteractionZone>&, int32_t, std::optional<QuarloPopupAddMode>,
           const QuarloIMSController::ActionCallback& callback) {
            const bool opened = OpenCashierFromAction();
            ActionUtilities::SafeCall(callback, opened);
        },
        true);
    ims->AddDecisionHandler(
        OPEN_CASHIER_DECISION,
        [](const std::shared_ptr<IMSDecision>&,
           const QuarloIMSController::DecisionCallback& callback) {
            // Unlike the action above, the decision only switches the tab: it closes no popups and
            // does not leave the crafting village.
            OpenCashierHandler();
            ActionUtilities::SafeCall(callback);
        },
        true);
}

void LobbyManager::OpenCashierHandler() {
    OpenCashierOn(LobbyTabsPanelSlot::Instance());
}

void LobbyManager::OpenCashierOn(ILobbyTabsPanel* panel) {
    if (panel == nullptr) {
        QuarloLogger::Debug(
            "Cannot open cashier as the tabs screen view is null (likely because we're not in "
            "lobby.\nIf you are in lobby and getting this bug, this means that there is a missing "
            "reference on GondelIMS so please fix it.");
        return;
    }
    panel->NavigateToTab(CASHIER_TAB);
}

bool LobbyManager::OpenCashierFromAction() {
    ILobbyTabsPanel* panel = LobbyTabsPanelSlot::Instance();
    LobbyManager* manager = Current();
    // Handled before the navigation at the end, so that the subscription is in place before the
    // slide it waits for can finish.
    if (panel != nullptr && manager != nullptr && manager->IsShowingPopups()) {
        if (panel->IsCurrentTab(CASHIER_TAB)) {
            // Already on the cashier page: no slide comes to wait for.
            manager->ClosePopups();
        } else {
            // The popup closes once the panel has slid to the cashier page.
            auto handler = std::make_shared<engine::ScopedSubscription>();
            *handler = panel->OnPageEndTransition().AddScoped(
                [handler, target = engine::Ref<LobbyManager>(manager)](int32_t, int32_t) {
                    // The closure holds its own subscription, which keeps it alive after this
                    // function returns; Reset breaks that cycle. The local copies stay usable even
                    // if Reset destroys the closure, and the Ref covers a manager destroyed during
                    // the slide.
                    const std::shared_ptr<engine::ScopedSubscription> self = handler;
                    const engine::Ref<LobbyManager> closing = target;
                    self->Reset();
                    if (LobbyManager* alive = closing.Get())
                        alive->ClosePopups();
                });
        }
    }
    if (ICraftingUIPortal* portal = CraftingUIPortalSlot::Instance();
        portal != nullptr && portal->ShowingCrafting())
        portal->Leave();
    OpenCashierHandler();
    // Tells whether there was a panel to navigate, not whether the cashier page has been reached.
    return panel != nullptr;
}

void LobbyManager::ToggleRaycastBlocker(bool block) {
    if (engine::GameObject* blocker = raycastBlocker.Get())
        blocker->SetActive(block);
    else
        QuarloLogger::Warn("Raycast blocker is null.");
}

void LobbyManager::OnStartEnterCrafting() {
    ToggleRaycastBlocker(true);
}

void LobbyManager::OnEndEnterCrafting() {
    ToggleRaycastBlocker(false);
}

bool LobbyManager::TrySubscribeToEnterCraftingWhenUiPortalIsCreated() {
    if (CraftingUIPortalSlot::Instance() == nullptr) {
        // Stays in place after the first load, so a portal that registers later, while this
        // component is enabled, is subscribed to as well.
        m_portalLoaded = CraftingUIPortalSlot::OnCraftingUIPortalLoaded().AddScoped(
            [this] { SubscribeToCraftingPortalAnimations(); });
        return false;
    }
    SubscribeToCraftingPortalAnimations();
    return true;
}

void LobbyManager::SubscribeToCraftingPortalAnimations() {
    ICraftingUIPortal* portal = CraftingUIPortalSlot::Instance();
    if (portal == nullptr)
        return;
    // Assigning to the members replaces the subscriptions to an earlier portal, so a repeated call
    // does not add up handlers.
    m_portalEnterBegin =
        portal->OnBeginEnterAnimation().AddScoped([this] { OnStartEnterCrafting(); });
    m_portalEnterEnd = portal->OnEndEnterAnimation().AddScoped([this] { OnEndEnterCrafting(); });
    // An entry cut short by a leave never ends: the blocker goes with the
    // leave, or the lobby would take no tap again.
    m_portalLeaveBegin =
        portal->OnBeginLeaveAnimation().AddScoped([this] { OnEndEnterCrafting(); });
}
