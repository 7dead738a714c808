/*
 * Drives a start-up state machine through success, a false result, an exception, a missing scene
 * and a missing UI, and checks its counts, log lines, analytics events and popups. Each test adds
 * its states before stepping frames, because the states begin to run as frames pass. A gated state
 * holds a copy of a gate that the fixture also keeps by name, so the test picks the moment it
 * ends. What such a state saw when its dependencies let it go is written to a shared map. Opening
 * a gate runs the waiting code inside the call, so several checks follow with no frame stepped.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "StartupFixture.h"
#include "engine/core/Find.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/app/QuarloReloadController.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/startup/BootstrapperManager.h"
#include "ui/MessagePopupView.h"
#include "ui/QuarloPopupsManager.h"
#include "ui/QuarloProgressBar.h"

namespace {

using Gate = engine::TaskCompletionSource<bool>;

// A scripted state: waits for its dependencies (when it has any), notes
// what it saw when they let it go, then ends as its gate says.
struct Resumed {
    // The -1 defaults cannot be mistaken for a real count or frame number, so a field that was not
    // filled in fails the comparisons.
    int completedStates = -1;
    int finishedLines = 0;
    int64_t startFrame = -1;
    int64_t frame = -1;
};

// Everything taken by value lives in the coroutine frame, so the name, the dependencies, the gate
// and the share in the map outlast the call that started the state. The machine and the log
// recorder are plain pointers and must outlive the task.
engine::Task<bool> GatedState(BootstrapperManager* machine, std::string name,
                              std::vector<std::string> dependencies, Gate gate,
                              std::shared_ptr<std::map<std::string, Resumed>> resumed,
                              const LogRecorder* logs) {
    // A state without dependencies writes no entry, so finding a name in the map proves that a
    // waiting state was released.
    if (!dependencies.empty()) {
        Resumed seen;
        seen.startFrame = engine::Time::FrameCount();
        co_await machine->AwaitStateDependencies(name, dependencies);
        // The counts are read straight after the wait, with no other suspension between, so they
        // show the machine as it was at the moment of release.
        seen.completedStates = machine->CompletedStates();
        seen.frame = engine::Time::FrameCount();
        for (const auto& line : logs->Lines())
            seen.finishedLines +=
                line.message.find("Bootstrapper - Finished state ") != std::string::npos;
        (*resumed)[name] = seen;
    }
    // The gate's value becomes the state's result: true counts as a success, false interrupts the
    // flow.
    co_return co_await gate.Task();
}

engine::Task<bool> ThrowingState() {
    throw std::runtime_error("state broke");
    // Never reached, but a co_return is what makes this function a coroutine, so the throw happens
    // in the task's body and not in an ordinary function.
    co_return true;
}

class BootstrapperTest : public StartupFixture {
protected:
    // A machine on a fresh object of the active scene, with the global UI
    // view loaded and the configuration stored.
    BootstrapperManager& MakeMachine(const std::string& startScene = "StartScene") {
        QuarloConfigManager::Store(StartupConfig(startScene));
        // EXPECT and not ASSERT, since a fatal assertion returns without a value and this method
        // has to return a machine.
        EXPECT_NE(LoadGlobalUI(), nullptr);
        auto* object = engine::GameObject::Create("Bootstrapper");
        return object->AddComponent<BootstrapperManager>();
    }
    // Adds a state whose end the test decides with Open(name, result).
    void AddGated(BootstrapperManager& machine, const std::string& name,
                  std::vector<std::string> dependencies = {}) {
        Gate gate;
        // The map and the lambda hold copies of one gate that share its completion, so setting the
        // result on the map's copy ends the state. Reusing a name replaces the map's entry, after
        // which Open no longer reaches the earlier state.
        m_gates[name] = gate;
        machine.AddState(name, [=, this, m = &machine] {
            return GatedState(m, name, dependencies, gate, m_resumed, &Logs());
        });
    }
    void Open(const std::string& name, bool result = true) {
        // The name must have been added with AddGated, as at() throws for an unknown one. States
        // that wait on this one can resume before the call returns.
        m_gates.at(name).TrySetResult(result);
    }
    StateStatus StatusOf(const BootstrapperManager& machine, const std::string& name) {
        for (const auto& [state, status] : machine.StatesStatus())
            if (state == name)
                return status;
        // The returned status is only a filler. The recorded failure fails the test even where the
        // caller happens to expect InProgress.
        ADD_FAILURE() << name << " is not registered";
        return StateStatus::InProgress;
    }
    // Twenty-nine plain states, one of which may be replaced by the caller.
    static std::vector<std::string> StateNames(int count = 29) {
        std::vector<std::string> names;
        for (int i = 1; i <= count; ++i)
            names.push_back("State" + std::to_string(i));
        return names;
    }

    // The message popups on screen.
    static std::vector<MessagePopupView*> MessagePopups() {
        return engine::FindObjectsOfType<MessagePopupView>();
    }
    // The interrupted popup: the server error without a close control; its
    // button reloads with "Startup Interrupted".
    void ExpectInterruptedPopupThatReloads() {
        // The popup is given a second to appear before the count, which also catches a second
        // popup opened in that time.
        StepFor(engine::Seconds(1));
        const auto popups = MessagePopups();
        // A fatal assertion here leaves only this helper, not the test that called it, so the
        // tests call it as their last step.
        ASSERT_EQ(popups.size(), 1u);
        MessagePopupView* popup = popups.front();
        EXPECT_EQ(popup->title->GetText(), "Oops...");
        EXPECT_FALSE(popup->closeButton->ActiveInHierarchy());
        ASSERT_TRUE(popup->button->GameObject().ActiveInHierarchy());
        auto& reload = QO::C().Get<QuarloReloadController>();
        finger.Click(popup->button->GameObject());
        ASSERT_TRUE(
            StepUntil([&] { return !reload.LastReloadReason().empty(); }, engine::Seconds(1)));
        EXPECT_EQ(reload.LastReloadReason(), "Startup Interrupted");
        EXPECT_EQ(engine::SceneManager::ActiveScene()->Name(), "Loader");
    }

    std::map<std::string, Gate> m_gates;
    // Shared ownership lets a state that is still suspended keep the map alive through its own
    // copy.
    std::shared_ptr<std::map<std::string, Resumed>> m_resumed =
        std::make_shared<std::map<std::string, Resumed>>();
};

TEST_F(BootstrapperTest, AStateResumesOnlyAfterItsLastDependencyWhateverTheirOrder) {
    const std::vector<std::vector<std::string>> orders = {{"A", "B"}, {"B", "A"}};
    for (const auto& order : orders) {
        SCOPED_TRACE(order.front() + " first");
        // Without this, the entry for C from the first round would make the check that C is still
        // waiting fail in the second. The log is cleared for the same reason: old Finished lines
        // would be added to the count of 1 expected below.
        m_resumed->clear();
        Logs().Clear();
        auto& machine = MakeMachine();
        AddGated(machine, "A");
        AddGated(machine, "B");
        AddGated(machine, "C", {"A", "B"});
        StepFrames(2);
        // C's function has already been called and is waiting by now, yet its status stays
        // NotStarted until its dependencies are done.
        EXPECT_EQ(StatusOf(machine, "C"), StateStatus::NotStarted);

        // In the first round this ends A and the next Open ends B. C then sees one completed
        // state, A, while B is still being signalled, and the count is 2 once the call returns.
        Open(order[0]);
        EXPECT_FALSE(m_resumed->contains("C"));
        EXPECT_EQ(StatusOf(machine, "C"), StateStatus::NotStarted);
        Open(order[1]);
        ASSERT_TRUE(m_resumed->contains("C"));
        // Resumed inline, inside the signal of the last one: before its count
        // and its Finished line.
        EXPECT_EQ(m_resumed->at("C").completedStates, 1);
        EXPECT_EQ(m_resumed->at("C").finishedLines, 1);
        EXPECT_EQ(StatusOf(machine, "C"), StateStatus::InProgress);
        EXPECT_EQ(machine.CompletedStates(), 2);
        Open("C");
        EXPECT_EQ(StatusOf(machine, "C"), StateStatus::Done);
        ASSERT_TRUE(StepUntil([] { return engine::SceneManager::IsLoaded("StartScene"); },
                              engine::Seconds(1)));
        // The next round starts from a fresh world state of the machine.
        engine::SceneManager::LoadScene("Elsewhere");
        m_gates.clear();
    }
}

TEST_F(BootstrapperTest, DependenciesAlreadyDonePassInTheSameFrame) {
    auto& machine = MakeMachine();
    // A has nothing to wait for and is added first, so it is done by the time C asks for it.
    machine.AddState("A", BootstrapperManager::WrapVoidAsTask([] {}));
    AddGated(machine, "C", {"A"});
    StepFrames(3);
    ASSERT_TRUE(m_resumed->contains("C"));
    EXPECT_EQ(StatusOf(machine, "C"), StateStatus::InProgress);
    EXPECT_EQ(m_resumed->at("C").completedStates, 1);
    // Unlike a release by the last signal, here A's count and its Finished line are both in place
    // before C goes on.
    EXPECT_EQ(m_resumed->at("C").finishedLines, 1);
    EXPECT_EQ(m_resumed->at("C").frame, m_resumed->at("C").startFrame);
    Open("C");
    EXPECT_EQ(StatusOf(machine, "C"), StateStatus::Done);
}

TEST_F(BootstrapperTest, TwentyNineSuccessesFillTheBarLoadTheStartSceneAndEnd) {
    auto& machine = MakeMachine();
    for (const auto& name : StateNames())
        machine.AddState(name, BootstrapperManager::WrapVoidAsTask([] {}));
    // The 29 added states plus the machine's own step that loads the start scene. That step writes
    // no Starting line of the kind counted below, so those stay at 29.
    EXPECT_EQ(machine.StatesTotal(), 30);
    QuarloProgressBar* bar = GlobalUIView::Instance()->GetQuarloProgressBar();
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(
        StepUntil([] { return engine::SceneManager::IsLoaded("StartScene"); }, engine::Seconds(2)));
    // The extra time after the scene has loaded would bring out a second Done event or a late
    // interruption.
    StepFor(engine::Seconds(3));

    EXPECT_EQ(LinesWith("Bootstrapper - Starting state "), 29);
    EXPECT_EQ(LinesWith("Bootstrapper - Finished state "), 29);
    const auto completed = EventNames("Bootstrapper:StateCompleted:");
    ASSERT_EQ(completed.size(), 29u);
    for (int i = 0; i < 29; ++i) {
        const AnalyticsEvent* event = FindEvent(completed[i]);
        ASSERT_NE(event, nullptr);
        EXPECT_EQ(completed[i], "Bootstrapper:StateCompleted:" + StateNames()[i]);
        // The count in the event includes the state it reports, so State1 carries 1 and State29
        // carries 29.
        EXPECT_EQ(event->Parameters.at("completedStates"), std::to_string(i + 1));
        EXPECT_EQ(event->Channels,
                  (std::vector<std::string>{"Development", "Bootstrapper", "Setup"}));
    }
    EXPECT_EQ(EventNames("LD:110_BootstrapperStep:").size(), 29u);
    // The states fill the upper half of the bar. With 29 of 30 steps counted it stands at 0.5 +
    // 0.4833, about 0.983, and not at 1.
    EXPECT_FLOAT_EQ(bar->GetProgressBarValue(), 0.5f + 0.5f * 29.0f / 30.0f);
    EXPECT_EQ(engine::SceneManager::ActiveScene()->Name(), "StartScene");
    EXPECT_EQ(EventNames("Bootstrapper:Done").size(), 1u);
    EXPECT_EQ(EventNames("Bootstrapper:FlowInterrupted").size(), 0u);
    // The short text takes in the LD:110 step events as well as the closing ones, so the last two
    // entries show the order in which the flow ended.
    const auto funnel = EventNames("LD:1");
    EXPECT_EQ(funnel[funnel.size() - 2], "LD:120_Start_First_Scene_Loading");
    EXPECT_EQ(funnel.back(), "LD:140_Bootstrapper_End_State_Done");
    // Either line shows that the end of the flow tried to cancel the login timer, whether or not
    // one was running.
    EXPECT_TRUE(Logs().Contains("Canceled report timer LoginTimeout") ||
                Logs().Contains("Could not find bug report timer with id 'LoginTimeout'"));
}

TEST_F(BootstrapperTest, AFalseStateInterruptsWithTheCountsAndALateSuccessFinishesOnce) {
    ExpectErrors({"Bootstrapper flow interrupted: 28/29 states completed successfully"});
    auto& machine = MakeMachine();
    auto names = StateNames();
    // Index 26 is State27, so the list keeps its length of 29, with 28 states that succeed by
    // themselves.
    names[26] = "StateLogin";
    for (const auto& name : names) {
        if (name == "StateLogin")
            AddGated(machine, name);
        else
            machine.AddState(name, BootstrapperManager::WrapVoidAsTask([] {}));
    }
    StepFrames(3);
    Open("StateLogin", false);
    StepFrames(3);

    EXPECT_TRUE(
        Logs().Contains("Bootstrapper flow interrupted: 28/29 states completed successfully"));
    const AnalyticsEvent* interrupted = FindEvent("Bootstrapper:FlowInterrupted");
    ASSERT_NE(interrupted, nullptr);
    // The total is the number of added states. The start scene step, which StatesTotal also
    // counts, is left out here.
    EXPECT_EQ(interrupted->Parameters,
              (AnalyticsEvent::ParameterMap{{"completedStates", "28"}, {"totalStates", "29"}}));
    EXPECT_TRUE(machine.IsInterrupted());
    EXPECT_FALSE(engine::SceneManager::IsLoaded("StartScene"));
    EXPECT_TRUE(EventNames("Bootstrapper:Done").empty());
    // A false result leaves the state InProgress, not Done, so it can still be completed by a
    // later run.
    EXPECT_EQ(StatusOf(machine, "StateLogin"), StateStatus::InProgress);
    // The login state shows its own popup; the machine adds none.
    StepFor(engine::Seconds(1));
    EXPECT_TRUE(MessagePopups().empty());

    // "Try again": the state runs once more and succeeds.
    auto retry = [&] {
        return machine.RunState(BootstrapperManager::WrapVoidAsTask([] {}), "StateLogin");
    };
    engine::Forget(retry());
    // A second press before the scene changes: a state already booked is
    // not booked again.
    engine::Forget(retry());
    // No frame is stepped between the retries and this check: the wrapped function finishes inside
    // the call. The first retry takes the count from 28 to 29 and the second leaves it there.
    EXPECT_EQ(machine.CompletedStates(), 29);
    EXPECT_EQ(EventNames("Bootstrapper:StateCompleted:StateLogin").size(), 1u);
    ASSERT_TRUE(
        StepUntil([] { return engine::SceneManager::IsLoaded("StartScene"); }, engine::Seconds(1)));
    StepFrames(2);
    EXPECT_EQ(EventNames("Bootstrapper:Done").size(), 1u);
    EXPECT_EQ(EventNames("Bootstrapper:StateCompleted:StateLogin").size(), 1u);
    EXPECT_EQ(EventNames("Bootstrapper:FlowInterrupted").size(), 1u);
}

TEST_F(BootstrapperTest, AThrowingStateEndsStartUpAtOnceAndItsDependentsNeverStart) {
    // The expected errors are parts of the logged lines: "state broke" stands for the longer line
    // with the state's name, checked in full below.
    ExpectErrors(
        {"state broke", "Bootstrapper flow interrupted: 1/4 states completed successfully"});
    auto& machine = MakeMachine();
    machine.AddState("A", BootstrapperManager::WrapVoidAsTask([] {}));
    machine.AddState("Broken", [] { return ThrowingState(); });
    AddGated(machine, "Dependent", {"Broken"});
    // Slow is still waiting on its gate when the flow is interrupted, which shows that an
    // exception does not wait for the other states. Only A has succeeded, hence 1/4.
    AddGated(machine, "Slow");
    StepFrames(3);

    EXPECT_EQ(LinesWith("Bootstrapper - State Broken failed: state broke"), 1);
    EXPECT_EQ(LinesWith("Bootstrapper flow interrupted: 1/4 states completed successfully"), 1);
    const AnalyticsEvent* interrupted = FindEvent("Bootstrapper:FlowInterrupted");
    ASSERT_NE(interrupted, nullptr);
    EXPECT_EQ(interrupted->Parameters.at("completedStates"), "1");
    EXPECT_FALSE(m_resumed->contains("Dependent"));
    // Broken never signals success, so Dependent stays suspended in its wait and its own gate
    // plays no part.
    EXPECT_EQ(StatusOf(machine, "Dependent"), StateStatus::NotStarted);
    // The rest ends as it may; the decision is not taken again.
    Open("Slow");
    StepFrames(3);
    EXPECT_EQ(EventNames("Bootstrapper:FlowInterrupted").size(), 1u);
    EXPECT_FALSE(engine::SceneManager::IsLoaded("StartScene"));
    EXPECT_TRUE(EventNames("Bootstrapper:Done").empty());
    ExpectInterruptedPopupThatReloads();
}

TEST_F(BootstrapperTest, AnUnknownStartSceneEndsStartUpWithTheInterruptedPopup) {
    ExpectErrors({"Nowhere", "Bootstrapper flow interrupted: 1/2 states completed successfully"});
    // The scene name is used only after the added states are done, so A succeeds first and the
    // failure comes from the loading step. The total of 2 is A plus that step.
    auto& machine = MakeMachine("Nowhere");
    machine.AddState("A", BootstrapperManager::WrapVoidAsTask([] {}));
    StepFrames(4);
    EXPECT_EQ(LinesWith("Bootstrapper - State StateLoadStartScene failed: "), 1);
    // The start scene is the step that did not finish.
    EXPECT_EQ(LinesWith("Bootstrapper flow interrupted: 1/2 states completed successfully"), 1);
    EXPECT_EQ(EventNames("Bootstrapper:FlowInterrupted").size(), 1u);
    EXPECT_TRUE(EventNames("Bootstrapper:Done").empty());
    ExpectInterruptedPopupThatReloads();
}

TEST_F(BootstrapperTest, TheLoginTimeOutReportListsEveryStateAndItsCountsAddUp) {
    QuarloLogger::SetMinLoggingLevel(LoggingLevel::Debug);
    auto& machine = MakeMachine();
    // One state for each status: A waits on its gate, B waits on A, and C ends by itself, so the
    // summary reads 1, 1 and 1 for three states.
    AddGated(machine, "A");
    AddGated(machine, "B", {"A"});
    machine.AddState("C", BootstrapperManager::WrapVoidAsTask([] {}));
    StepFrames(3);
    // Called directly, so the test does not have to wait for the login timer to run out.
    machine.OnLoginTimeOut();

    EXPECT_EQ(EventNames("Login:Timeout").size(), 1u);
    const AnalyticsEvent* timeout = FindEvent("Login:Timeout");
    EXPECT_EQ(timeout->Channels,
              (std::vector<std::string>{"Development", "Bootstrapper", "Setup", "GameStats"}));
    const std::string expected =
        "Login Timeout Bootstrapper state status:A\n - In ProgressB\n - Not startedC\n - Done"
        "State Summary: In Progress: \n1, Not started: 1, Done: 1";
    EXPECT_TRUE(Logs().Contains(expected));
}

TEST_F(BootstrapperTest, WithoutTheGlobalUIViewNoStateRunsAndOneErrorSaysWhy) {
    ExpectErrors({"without the global UI view"});
    QuarloConfigManager::Store(StartupConfig());
    // Built by hand because MakeMachine would load the view whose absence is tested.
    auto& machine = engine::GameObject::Create("Bootstrapper")->AddComponent<BootstrapperManager>();
    machine.AddState("A", BootstrapperManager::WrapVoidAsTask([] {}));
    StepFrames(3);
    EXPECT_EQ(LinesWith("Bootstrapper - Starting state "), 0);
    // Three frames have passed, so a count of one also shows that the error is not repeated on
    // each frame.
    EXPECT_EQ(LinesWith("Bootstrapper cannot run without the global UI view (GlobalUIView)"), 1);
}

}  // namespace
