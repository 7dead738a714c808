#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/Json.h"
#include "engine/events/Event.h"
#include "engine/tasks/Task.h"
#include "platform/rest/Response.h"
#include "platform/user/LoginActionRegistration.h"

// Which kind of lobby entry is under way.
enum class LobbyManagerState : int32_t {
    PostLogin = 0,
    ReturnToLobby = 1,
    LobbyInitializedPostLogin = 2,
};

// The base of the lobby scene's manager: once per lobby scene, with the login
// answer, it registers the cashier's in-app-message handlers, starts the
// seven lobby features (energy, player statistics; battle pass, crafting,
// leaderboard, missions, race) and waits for all of them, waits for the tab
// panel (at most TabsLoadingTimeout seconds of game time), then fires the
// end-of-flow in-app-message event and announces the lobby.
//
// Each feature is awaited under its own guard: one that throws is logged with
// its name and counts as done, so one failing feature never keeps the lobby
// from starting. The class-wide members (state, events, once-only flags) are
// kept per world. While the crafting village's enter animation plays the
// raycast blocker swallows lobby input. Main thread only.
class ILobbyTabsPanel;
class LobbyManager : public engine::Component {
public:
    // The cashier tab on that panel; without one, a Debug line only.
    static void OpenCashierOn(ILobbyTabsPanel* panel);

    static constexpr uint16_t LOGIN_PRIORITY = 100;
    static constexpr int32_t OPEN_CASHIER_ACTION = 1;
    static constexpr int32_t OPEN_CASHIER_DECISION = 7;
    static constexpr const char* CASHIER_TAB = "IMSBuyPage";
    static constexpr const char* LOGIN_IMS_EVENT = "1";
    static constexpr const char* BACK_TO_LOBBY_IMS_EVENT = "11";

    // Full-screen object that swallows touches while active (set in the scene).
    engine::Ref<engine::GameObject> raycastBlocker;
    // Longest wait for the tab panel, in seconds of game time.
    float tabsLoadingTimeout = 5.0f;

    static LobbyManagerState State();
    static void SetState(LobbyManagerState state);
    static LobbyManagerState GetState() { return State(); }
    // Raised each time all lobby features are initialised.
    static engine::Event<>& OnFeaturesUpdateComplete();
    // Whether the current lobby scene's manager has raised it already: its
    // features can be done before a subscriber of the same scene starts.
    static bool FeaturesUpdateCompleted();

    // Runs owner->method once the first lobby of the run is initialised: at
    // once when it already is; registering the same pair twice runs it once.
    template <typename Owner, typename Method>
    static void RegisterOnLobbyInitialized(Owner* owner, Method method) {
        if (owner == nullptr || method == nullptr)
            return;
        if (IsLobbyInitialized()) {
            std::invoke(method, owner);
            return;
        }
        OnLobbyInitialized().Resubscribe(owner, method);
    }
    template <typename Owner, typename Method>
    static void RemoveOnLobbyInitializedListener(Owner* owner, Method method) {
        if (owner != nullptr)
            OnLobbyInitialized().Remove(owner, method);
    }

    // The manager of the current lobby scene, or null: the one that started last.
    static LobbyManager* Current();

protected:
    void Start() override;
    void Destroyed() override;
    void Enabled() override;
    void Disabled() override;

    virtual void OnPostLogin(const Response& response);
    virtual engine::Task<void> Initialize(const engine::Json& jsonData);
    virtual engine::Task<void> InitializeFeatures(const engine::Json& jsonData);
    virtual void DoneLobbyInitialization();
    virtual engine::Task<void> InitializeRequiredFeatures(const engine::Json& jsonData);
    virtual engine::Task<void> InitializeOptionalFeatures(const engine::Json& jsonData);
    virtual engine::Task<void> InitializePlayerStatistics(const engine::Json& jsonData);
    virtual engine::Task<void> InitializeEnergySystem(const engine::Json& jsonData) = 0;
    virtual engine::Task<void> InitializeBattlePass(const engine::Json& jsonData) = 0;
    virtual engine::Task<void> InitializeCrafting(const engine::Json& jsonData) = 0;
    virtual engine::Task<void> InitializeLeaderboard(const engine::Json& jsonData) = 0;
    virtual engine::Task<void> InitializeMissions(const engine::Json& jsonData) = 0;
    virtual engine::Task<void> InitializeRace(const engine::Json& jsonData) = 0;
    virtual void OnStartEnterCrafting();
    virtual void OnEndEnterCrafting();
    virtual void InvokeFeaturesInitCompleteEvent();
    virtual void SetupIMS();
    virtual engine::Task<void> InitializeUI(const engine::Json& jsonData);
    virtual engine::Task<void> WaitForTabsBuild();
    virtual void DoneInitializingFeatures();
    virtual void FireEndOfFlowImsEvent();
    virtual bool IsShowingPopups() = 0;
    virtual void ClosePopups() = 0;

    void ToggleRaycastBlocker(bool block);
    // Starts one feature initialiser, tied to this component, under a guard
    // that logs a failure with the feature's name and counts it as done.
    engine::Task<void> StartFeature(
        const char* name, engine::Task<void> (LobbyManager::*initializer)(const engine::Json&),
        const engine::Json& jsonData);

private:
    static engine::Event<>& OnLobbyInitialized();
    static bool IsLobbyInitialized();

    bool TrySubscribeToEnterCraftingWhenUiPortalIsCreated();
    void SubscribeToCraftingPortalAnimations();

    // The cashier handlers reach the current manager, not the one that
    // registered them, which the first match destroys.
    static void OpenCashierHandler();
    static bool OpenCashierFromAction();

    LoginActionRegistration m_onLogin;
    bool m_startUpBegun = false;
    bool m_featuresUpdateCompleted = false;
    std::shared_ptr<const engine::Json> m_loginJson;
    engine::ScopedSubscription m_portalLoaded;
    engine::ScopedSubscription m_portalEnterBegin;
    engine::ScopedSubscription m_portalEnterEnd;
    engine::ScopedSubscription m_portalLeaveBegin;
};
