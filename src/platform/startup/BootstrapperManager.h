#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "platform/analytics/AnalyticsEvent.h"
#include "platform/rest/Response.h"
#include "platform/startup/CraftingSetupSeam.h"
#include "platform/startup/StateStatus.h"

class QuarloPlatformUserController;
class QuarloProgressBar;
enum class CraftingControllerType : int32_t;

// The start-up machine of the scene "Bootstrapper": it runs named start-up
// states, all started in one frame, each first awaiting the states it depends
// on (AwaitStateDependencies), keeps a status per state, fills the global
// progress bar, reports each success to analytics and the first-session
// funnel, and once every state has ended either loads the configured start
// scene and runs the end step, or reports that start-up was interrupted.
//
//   manager.AddState("StateRestClientSetup", BootstrapperManager::WrapVoidAsTask([] { ... }));
//   manager.AddState("StateLogin", [&]() -> engine::Task<bool> {
//       co_await manager.AwaitStateDependencies("StateLogin", {"StateRestClientSetup"});
//       co_return co_await Login();
//   });
//
// States are added before the component starts (its first frame). A state
// that ends false books nothing and shows its own popup; a later run of it
// (RunState, the popup's "Try again") that succeeds is booked then, and when
// it brings the count to the total after the end decision, the start scene
// loads and the end step runs after all. An exception from a state, from the
// start-scene load or from the machine itself ends start-up as interrupted
// at once and shows an error popup whose button reloads the client.
//
// One machine per scene instance; a reload builds a fresh one. Main thread
// only.
class BootstrapperManager : public engine::Component {
public:
    static constexpr const char* PREFS_HAPTICS_ENABLED = "HapticsEnabled";
    static constexpr const char* LOGIN = "Login";
    static constexpr const char* BOOTSTRAPPER = "Bootstrapper";
    static constexpr int32_t REST_CLIENT_DEFAULT_TIMEOUT = 10;
    static constexpr int32_t REST_CLIENT_SHORT_TIMEOUT = 5;
    static constexpr const char* LOGIN_REPORT_ID = "LoginTimeout";
    static constexpr const char* LOGIN_MAINTENANCE_KEY = "mae";
    static constexpr const char* LOGIN_REPORT_MESSAGE = "Login took longer than expected";
    static constexpr float LOADER_START = 0.5f;
    // The reload reason of the interrupted start-up's popup button.
    static constexpr const char* STARTUP_INTERRUPTED_REASON = "Startup Interrupted";

    // A state: true when it succeeded.
    using StateOperation = std::function<engine::Task<bool>()>;

    BootstrapperManager();

    // Whether a new machine registers the client's start-up states when it
    // is created (the shipped scene's machine does). Off, a machine starts
    // empty and is given its states through AddState (scripted tables).
    static inline bool registerStartupStates = true;

    // Appends a state under name, with a fresh completion signal and the
    // status InProgress. A name added twice throws std::invalid_argument.
    void AddState(std::string name, StateOperation operation);
    // A state that runs action and succeeds (it fails only by throwing).
    static StateOperation WrapVoidAsTask(std::function<void()> action);

    // Runs one state: the Info line "Bootstrapper - Starting state " + name,
    // the operation, and on true its booking (MarkStateAsCompleted), unless it
    // is already booked. Owned by this component: it stops when the
    // component is destroyed.
    engine::Task<void> RunState(StateOperation operation, std::string name);
    // The first step of a state with dependencies: NotStarted, then the
    // wait for all of them (none when they are done already), then
    // InProgress. A name that is not registered throws std::out_of_range.
    engine::Task<void> AwaitStateDependencies(std::string currentName,
                                              std::vector<std::string> dependencyNames);
    // Sets the status of a registered name; other names are ignored.
    void UpdateStateStatus(const std::string& name, StateStatus status);
    // The booking of a success: the signal (dependents resume here, inline),
    // the count and the bar, the funnel and analytics events, the Info line
    // "Bootstrapper - Finished state " + name, then Done.
    void MarkStateAsCompleted(const std::string& name);
    // "LD:110_BootstrapperStep:" + name through the first-session funnel.
    void SendFirstSessionAnalyticsEvent(const std::string& name);
    // Loads the configured start scene (game.StartScene) in single mode.
    engine::Task<bool> StateLoadStartScene();
    // "Bootstrapper:Done", the start-up screen hidden with tracking event 2
    // (under game.AutoCloseStartupScreen), the login report timer cancelled,
    // "LD:140_Bootstrapper_End_State_Done".
    void StateEnd();
    // "Login:Timeout" and a Debug line with every state's status and the
    // three counts.
    void OnLoginTimeOut();

    // The start-up states. Each task state first awaits its dependencies.
    engine::Task<bool> StateInitializePellixVarnet();
    engine::Task<bool> StateInitializeAnalytics();
    void StateRestClientSetup();
    void StateNotificationsSetup();
    engine::Task<bool> StatePushNotificationsSetup();
    void StateDefaultHapticsSetup();
    void StateExternalParamsManagerSetup();
    engine::Task<bool> StateLoadLocalBundle();
    engine::Task<bool> StateLoadRemoteConfig();
    engine::Task<bool> StateSetupEndpointCustomTimeouts();
    engine::Task<bool> StateStartLoginReportTimer();
    engine::Task<bool> StateUpdateAnalyticsConfig();
    engine::Task<bool> StateTrackingSetup();
    engine::Task<bool> StateLocalizationSetup();
    void StateAvatarSetup();
    void StateImsSetup();
    engine::Task<bool> StatePurchasingSetup();
    engine::Task<bool> StateSetupPellixPurchaseEvents();
    void StateAdsSetup();
    void StateCraftingSetup();
    engine::Task<bool> StateIncrementalOffersSetup();
    engine::Task<bool> StateEndlessOffersSetup();
    engine::Task<bool> StateBonusesSetup();
    void StatePhysicsSetup();
    void StateInterBitSyncSetup();
    engine::Task<bool> StateLoadSharedContentContainer();
    engine::Task<bool> StateLogin();
    engine::Task<bool> RegisterUserIdWithAttribution();
    void StateLobbySetup();

    // The two remote-settings services' start-up fetches, each bounded by
    // timeUntilTimeoutInSeconds of real time; both end normally on a
    // time-out or a failure of the service.
    engine::Task<void> InitializeCloudRemoteConfigAsync(float timeUntilTimeoutInSeconds);
    engine::Task<void> InitializeAppSettingsRemoteConfigAsync(float timeUntilTimeoutInSeconds);

    // The judgement of a login answer: false for a maintenance answer ("mae")
    // or a failure (the latter with the login-failed popup, whose "Try
    // again" runs StateLogin again, and "Login:Has_failed").
    bool LoginResponseValidation(const std::optional<Response>& response);
    // StateLogin of an offline run: signs in QuarloStartupWiring::OfflineUser
    // without a request; false with an Error line when there is none.
    bool SignInOffline(QuarloPlatformUserController& users);
    // OnCraftingTokenBalanceUpdated on the current crafting model's
    // balance event, once. Static: the handler outlives this scene's machine.
    static void SubscribeCraftingTokenUpdate();
    // The crafting token balance copied into the signed-in user's balances
    // (nothing before login).
    static void OnCraftingTokenBalanceUpdated();
    static CraftingSetupSeam::ControllerType ConvertCraftingControllerType(
        CraftingControllerType type);

    int CompletedStates() const { return _completedStates; }
    // The registered count plus one: the divisor of the progress.
    int StatesTotal() const { return _statesTotal; }
    int RegisteredStates() const { return static_cast<int>(_stateMethods.size()); }
    // The status of a registered state, in registration order.
    const std::vector<std::pair<std::string, StateStatus>>& StatesStatus() const {
        return _statesStatus;
    }
    // True once start-up ended interrupted (until a late success finishes it).
    bool IsInterrupted() const { return m_phase == Phase::Interrupted; }

protected:
    void Created() override;
    void Start() override;
    void Destroyed() override;

private:
    enum class Phase { Running, Interrupted, Finishing };

    void SetupStateMachine();
    void RegisterStartupStates();
    engine::Task<void> StartTask();
    engine::Task<void> RunStateMachine();
    engine::Task<void> RunStateBody(StateOperation operation, std::string name);
    // The start scene and the end step, started on its own: the single load
    // destroys this component's scene, and the end step runs in the same
    // phase as the load's completion, before the destroyed scene's memory
    // goes at the end of that phase.
    engine::Task<void> LoadStartSceneAndEnd();
    // The end decision for an unfinished count: the report line and
    // "Bootstrapper:FlowInterrupted", of totalStates (the registered states,
    // and the start scene when its load failed).
    void ReportInterrupted(int totalStates);
    // A throw of name's run: logged with it, then the interrupted report and
    // the error popup, once.
    void OnStartupException(const std::string& name, std::exception_ptr error);
    void ShowInterruptedPopup();
    StateStatus* StatusOf(const std::string& name);
    void SendAnalytics(std::string eventName, AnalyticsEvent::ParameterMap parameters = {});

    std::vector<std::string> _analyticsChannels;
    AnalyticsEvent _eventLoginStart;
    AnalyticsEvent _eventLoginTimeout;
    std::vector<int32_t> _startSceneLoadedDependencyEvents;
    engine::Ref<QuarloProgressBar> _quarloProgressBar;
    bool _progressBarLoaded = false;
    std::map<std::string, engine::TaskCompletionSource<void>> _completionSources;
    std::vector<std::pair<std::string, StateOperation>> _stateMethods;
    int _completedStates = 0;
    int _statesTotal = 1;
    std::vector<std::pair<std::string, StateStatus>> _statesStatus;
    Phase m_phase = Phase::Running;
    bool m_popupShown = false;
    bool m_destroyed = false;
    // The crafting model's balance event OnCraftingTokenBalanceUpdated is
    // on, and that subscription.
    static inline const void* s_craftingBalanceEvent = nullptr;
    static inline engine::SubscriptionId s_craftingBalanceSubscription{};
};
