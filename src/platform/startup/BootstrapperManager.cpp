/*
 * Runs start-up as a set of coroutines that meet in one counter. SetupStateMachine fills the
 * tables when the component is created, StartTask waits a frame, and RunStateMachine starts one
 * run per state and waits for them all. A run goes through RunStateBody, which books a success
 * with MarkStateAsCompleted; that sets the signal AwaitStateDependencies waits on. m_phase decides
 * what follows: when the count equals the registered states it moves to Finishing and the start
 * scene loads, otherwise to Interrupted, from which a later successful run can still reach
 * Finishing.
 */
#include "platform/startup/BootstrapperManager.h"

#include <stdexcept>

#include "engine/core/SceneManager.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"
#include "engine/tasks/WhenAll.h"
#include "platform/analytics/QuarloFirstSessionEventSendingManager.h"
#include "platform/analytics/QuarloPlatformAnalytics.h"
#include "platform/analytics/QuarloRestTrackingController.h"
#include "platform/app/QuarloReloadController.h"
#include "platform/config/QuarloConfigManager.h"
#include "platform/locator/QO.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/rest/QuarloBugReportController.h"
#include "platform/scenes/QuarloSceneManager.h"
#include "platform/startup/QuarloStartupWiring.h"
#include "ui/GlobalUIView.h"
#include "ui/QuarloPopupsManager.h"
#include "ui/QuarloProgressBar.h"

namespace {

const char* StatusWord(StateStatus status) {
    switch (status) {
        case StateStatus::NotStarted:
            return "Not started";
        case StateStatus::InProgress:
            return "In Progress";
        case StateStatus::Done:
            return "Done";
    }
    return "";
}

// Takes the list by value, so the caller's channels stay as they are and only the login events
// gain the extra one.
std::vector<std::string> WithGameStats(std::vector<std::string> channels) {
    channels.push_back("GameStats");
    return channels;
}

}  // namespace

// The two login events read _analyticsChannels while they are built, so that member must stay
// declared before them in the class.
BootstrapperManager::BootstrapperManager()
    : _analyticsChannels{"Development", BOOTSTRAPPER, "Setup"},
      _eventLoginStart("Login:Start", WithGameStats(_analyticsChannels)),
      _eventLoginTimeout("Login:Timeout", WithGameStats(_analyticsChannels)),
      _startSceneLoadedDependencyEvents{1} {}

void BootstrapperManager::Created() {
    SetupStateMachine();
}

void BootstrapperManager::Start() {
    engine::Forget(Run(&BootstrapperManager::StartTask, this), "BootstrapperManager.StartTask");
}

void BootstrapperManager::Destroyed() {
    // Read in RunStateMachine's catch, to tell runs stopped by destruction from a real failure.
    m_destroyed = true;
}

void BootstrapperManager::SetupStateMachine() {
    _completionSources.clear();
    _stateMethods.clear();
    _completedStates = 0;
    if (registerStartupStates) {
        QuarloStartupWiring::Install();
        RegisterStartupStates();
    }
    // The extra one stands for the start scene, which is not in _stateMethods.
    _statesTotal = static_cast<int>(_stateMethods.size()) + 1;
}

void BootstrapperManager::AddState(std::string name, StateOperation operation) {
    // Checked before anything is stored, so a refused duplicate leaves the tables unchanged.
    if (_completionSources.contains(name))
        throw std::invalid_argument("Start-up state registered twice: " + name);
    _completionSources.emplace(name, engine::TaskCompletionSource<void>());
    _statesStatus.emplace_back(name, StateStatus::InProgress);
    // Last use of name: the two lines above copy it, this one moves it away.
    _stateMethods.emplace_back(std::move(name), std::move(operation));
    _statesTotal = static_cast<int>(_stateMethods.size()) + 1;
}

BootstrapperManager::StateOperation BootstrapperManager::WrapVoidAsTask(
    std::function<void()> action) {
    // The lambda is not a coroutine: action runs during the call itself, and a throw leaves the
    // call directly. RunStateBody makes that call inside its try, so the throw is handled like one
    // from a task.
    return [action = std::move(action)]() -> engine::Task<bool> {
        action();
        return engine::Task<bool>::FromResult(true);
    };
}

engine::Task<void> BootstrapperManager::StartTask() {
    GlobalUIView* globalUI = GlobalUIView::Instance();
    // Without the global UI no state runs at all, and start-up ends here with only the log line.
    if (globalUI == nullptr) {
        QuarloLogger::Error("Bootstrapper cannot run without the global UI view (GlobalUIView)");
        co_return;
    }
    _quarloProgressBar = engine::Ref<QuarloProgressBar>(globalUI->GetQuarloProgressBar());
    _progressBarLoaded = _quarloProgressBar != nullptr;
    if (_progressBarLoaded)
        engine::Forget(_quarloProgressBar->FillProgressBar(LOADER_START, true),
                       "BootstrapperManager.FillProgressBar");
    co_await engine::NextFrame();
    // Not owned: the start scene's load outlives this component.
    engine::Forget(RunStateMachine(), "BootstrapperManager.RunStateMachine");
}

engine::Task<void> BootstrapperManager::RunStateMachine() {
    try {
        std::vector<engine::Task<void>> runs;
        runs.reserve(_stateMethods.size());
        for (const auto& [name, operation] : _stateMethods)
            runs.push_back(RunState(operation, name));
        // RunStateBody catches what an operation throws, so one failing state does not cut the
        // wait short for the others. The wait lasts until the slowest run has ended, including
        // runs still held by an unset dependency signal.
        co_await engine::WhenAll(runs);
    } catch (...) {
        // The runs stop only when this component is destroyed (a reload);
        // start-up then ends with it, quietly.
        if (m_destroyed || !IsAlive())
            co_return;
        OnStartupException("RunStateMachine", std::current_exception());
        co_return;
    }
    // An exception in a state has already moved the phase to Interrupted and reported it; going on
    // would report twice.
    if (m_phase != Phase::Running)
        co_return;
    // States that ended false are not in the count. With 4 registered and one false, 3 differs
    // from 4 and start-up is interrupted.
    if (_completedStates != RegisteredStates()) {
        m_phase = Phase::Interrupted;
        ReportInterrupted(RegisteredStates());
        co_return;
    }
    m_phase = Phase::Finishing;
    engine::Forget(LoadStartSceneAndEnd(), "BootstrapperManager.LoadStartSceneAndEnd");
}

engine::Task<void> BootstrapperManager::RunState(StateOperation operation, std::string name) {
    return Run(&BootstrapperManager::RunStateBody, this, std::move(operation), std::move(name));
}

// Both parameters are values because the coroutine outlives the call: they must stay valid in its
// frame across the wait below.
engine::Task<void> BootstrapperManager::RunStateBody(StateOperation operation, std::string name) {
    QuarloLogger::Info("Bootstrapper - Starting state " + name);
    try {
        const bool succeeded = co_await operation();
        if (!succeeded)
            co_return;
        // Looked up after the operation, since another run of the same state may have booked it
        // meanwhile. Two successes of one state must count once, or the total could be reached
        // with a different state still missing.
        const StateStatus* status = StatusOf(name);
        if (status == nullptr)
            throw std::out_of_range("Unknown start-up state '" + name + "'");
        if (*status == StateStatus::Done)
            co_return;
        MarkStateAsCompleted(name);
    } catch (...) {
        // Also reached when name was never registered, through the throw above.
        OnStartupException(name, std::current_exception());
        co_return;
    }
    // A late success (a retry after the end decision) that completes the set
    // finishes start-up after all.
    if (m_phase == Phase::Interrupted && _completedStates == RegisteredStates()) {
        m_phase = Phase::Finishing;
        engine::Forget(LoadStartSceneAndEnd(), "BootstrapperManager.LoadStartSceneAndEnd");
    }
}

engine::Task<void> BootstrapperManager::AwaitStateDependencies(
    std::string currentName, std::vector<std::string> dependencyNames) {
    // The signals are looked up when the state runs, not when it is added, so states may be
    // registered in any order. Dependencies must not form a circle: each state would wait for the
    // other's signal. A dependency that ends false leaves its signal unset, so the states behind
    // it stay NotStarted until a later run of it succeeds.
    UpdateStateStatus(currentName, StateStatus::NotStarted);
    std::vector<engine::Task<void>> signals;
    signals.reserve(dependencyNames.size());
    for (const std::string& dependency : dependencyNames) {
        auto it = _completionSources.find(dependency);
        if (it == _completionSources.end())
            throw std::out_of_range("Unknown start-up state '" + dependency + "' named by " +
                                    currentName);
        signals.push_back(it->second.Task());
    }
    co_await engine::WhenAll(signals);
    UpdateStateStatus(currentName, StateStatus::InProgress);
}

// Linear search in registration order. The pointer goes into the vector, so it must not be kept
// across AddState, which may move the entries.
StateStatus* BootstrapperManager::StatusOf(const std::string& name) {
    for (auto& [stateName, status] : _statesStatus)
        if (stateName == name)
            return &status;
    return nullptr;
}

void BootstrapperManager::UpdateStateStatus(const std::string& name, StateStatus status) {
    if (StateStatus* entry = StatusOf(name))
        *entry = status;
}

void BootstrapperManager::MarkStateAsCompleted(const std::string& name) {
    if (auto it = _completionSources.find(name); it != _completionSources.end()) {
        // A copy: a dependent that resumes here may reach the map.
        const engine::TaskCompletionSource<void> signal = it->second;
        // Dependents resume inside this call, before this state is counted. If B waits only for A
        // and finishes at once, B can be booked as number 1 and A as number 2, and B's "Finished
        // state" line comes first.
        signal.TrySetResult();
    }
    ++_completedStates;
    if (_progressBarLoaded && _quarloProgressBar != nullptr) {
        // With 4 states _statesTotal is 5: the first success gives 0.5 + 0.5 * 1 / 5 = 0.6 and the
        // fourth 0.9. The last tenth belongs to the start scene, so booking states never fills the
        // bar.
        const float value = LOADER_START + 0.5f * static_cast<float>(_completedStates) /
                                               static_cast<float>(_statesTotal);
        engine::Forget(_quarloProgressBar->FillProgressBar(value, true),
                       "BootstrapperManager.FillProgressBar");
    }
    SendFirstSessionAnalyticsEvent(name);
    SendAnalytics("Bootstrapper:StateCompleted:" + name,
                  {{"completedStates", std::to_string(_completedStates)}});
    QuarloLogger::Info("Bootstrapper - Finished state " + name);
    UpdateStateStatus(name, StateStatus::Done);
}

void BootstrapperManager::SendFirstSessionAnalyticsEvent(const std::string& name) {
    QO::C().FirstSessionEventSendingManager().SendEvent(
        AnalyticsEvent("LD:110_BootstrapperStep:" + name, _analyticsChannels), false);
}

void BootstrapperManager::SendAnalytics(std::string eventName,
                                        AnalyticsEvent::ParameterMap parameters) {
    QO::C().Analytics().SendEvent(
        AnalyticsEvent(std::move(eventName), _analyticsChannels, std::move(parameters)), false);
}

void BootstrapperManager::ReportInterrupted(int totalStates) {
    QuarloLogger::ErrorFormat(
        "Bootstrapper flow interrupted: {0}/{1} states completed successfully", _completedStates,
        totalStates);
    SendAnalytics("Bootstrapper:FlowInterrupted",
                  {{"completedStates", std::to_string(_completedStates)},
                   {"totalStates", std::to_string(totalStates)}});
}

// Called from inside catch blocks with the current exception; it is rethrown here only to reach
// its message. Several states may throw: each is logged, but the report is made on the first
// change to Interrupted and the popup appears once.
void BootstrapperManager::OnStartupException(const std::string& name, std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        QuarloLogger::ErrorFormat("Bootstrapper - State {0} failed: {1}", name, e);
    } catch (...) {
        QuarloLogger::ErrorFormat("Bootstrapper - State {0} failed: unknown exception", name);
    }
    if (m_phase != Phase::Interrupted) {
        // Once every state is booked, the start scene is the step that did
        // not finish: it counts among the states.
        const bool startScene = m_phase == Phase::Finishing;
        m_phase = Phase::Interrupted;
        // If the scene load fails after 4 of 4 states, the report reads 4/5. If a state throws
        // after 2 successes, it reads 2/4.
        ReportInterrupted(startScene ? StatesTotal() : RegisteredStates());
    }
    if (!m_popupShown)
        ShowInterruptedPopup();
}

void BootstrapperManager::ShowInterruptedPopup() {
    // Set before the popups manager is looked up, so a missing manager is logged once and not
    // tried again by later exceptions.
    m_popupShown = true;
    QuarloPopupsManager* popups = QuarloPopupsManager::Instance();
    if (popups == nullptr) {
        QuarloLogger::Error("Bootstrapper cannot show the start-up error: no popups manager");
        return;
    }
    // The server form, without a close control: the only way on is a reload.
    engine::Forget(
        popups->ShowError(
            false, std::nullopt, std::nullopt, std::nullopt,
            [] { QO::C().Get<QuarloReloadController>().Reload(STARTUP_INTERRUPTED_REASON); }, {},
            std::nullopt, false),
        "BootstrapperManager.ShowError");
}

engine::Task<bool> BootstrapperManager::StateLoadStartScene() {
    QO::C().FirstSessionEventSendingManager().SendEvent(
        AnalyticsEvent("LD:120_Start_First_Scene_Loading", _analyticsChannels), false);
    const QuarloConfig* config = QO::Config();
    // Without a config the scene named "Lobby" is loaded.
    const std::string startScene = config != nullptr ? config->Game().StartScene() : "Lobby";
    co_await QO::C().SceneManager().LoadSceneAsync(startScene, engine::LoadMode::Single);
    co_return true;
}

// The load does not go through RunStateBody, so it needs its own catch. The phase must be
// Finishing before this starts: OnStartupException relies on it to count the scene among the
// states.
engine::Task<void> BootstrapperManager::LoadStartSceneAndEnd() {
    try {
        co_await StateLoadStartScene();
    } catch (...) {
        OnStartupException("StateLoadStartScene", std::current_exception());
        co_return;
    }
    StateEnd();
}

void BootstrapperManager::StateEnd() {
    SendAnalytics("Bootstrapper:Done");
    const QuarloConfig* config = QO::Config();
    // Without a config, or with the setting off, the screen is not hidden here and the tracking
    // event is not sent; the steps after this block run either way.
    if (config != nullptr && config->Game().AutoCloseStartupScreen()) {
        if (GlobalUIView* globalUI = GlobalUIView::Instance())
            globalUI->ToggleStartupScreen(false, true);
        engine::Forget(
            QO::C().RestTracking().TrackEvent(QuarloRestTrackingController::STARTUP_DONE_EVENT,
                                              true, true, _startSceneLoadedDependencyEvents),
            "BootstrapperManager.TrackEvent");
    }
    QuarloBugReportController::Instance().CancelReportTimer(LOGIN_REPORT_ID);
    QO::C().FirstSessionEventSendingManager().SendEvent(
        AnalyticsEvent("LD:140_Bootstrapper_End_State_Done", _analyticsChannels), false);
}

void BootstrapperManager::OnLoginTimeOut() {
    QO::C().Analytics().SendEvent(_eventLoginTimeout, false);
    std::string text = "Login Timeout Bootstrapper state status:";
    int inProgress = 0;
    int notStarted = 0;
    int done = 0;
    for (const auto& [name, status] : _statesStatus) {
        text += name + "\n - " + StatusWord(status);
        // Each comparison adds 1 or 0, so an entry raises exactly one of the three counters as
        // long as its status is a named one.
        inProgress += status == StateStatus::InProgress;
        notStarted += status == StateStatus::NotStarted;
        done += status == StateStatus::Done;
    }
    text += "State Summary: In Progress: \n" + std::to_string(inProgress) +
            ", Not started: " + std::to_string(notStarted) + ", Done: " + std::to_string(done);
    QuarloLogger::Debug(text);
}
