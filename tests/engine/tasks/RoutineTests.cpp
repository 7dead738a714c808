/*
 * Checks when routines run and what ends them. The routines of Blinker write each step with its
 * frame number into a log owned by the fixture, so a test starts one, steps the engine and
 * compares text such as "tick1@1" to see both order and timing. Each co_yield hands the runner
 * something to wait for, be it a frame, a time, a predicate or another routine, and the body goes
 * on once that is over. A parameterized test runs one scenario against a table of possible causes
 * for stopping.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tasks/Routine.h"
#include "engine/tasks/RoutineRunner.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "engine/tasks/Waits.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Records every step with the frame it ran in; the log outlives the owner.
class Blinker : public Component {
public:
    // Has to be set before a routine starts, since Note uses it unchecked; Make does so right
    // after adding the component.
    std::vector<std::string>* log = nullptr;

    void Note(const std::string& what) {
        log->push_back(what + "@" + std::to_string(Time::FrameCount()));
    }

    // Gives n ticks in successive frames and "done" one frame after the last tick, because the
    // loop yields after each one.
    Routine EveryFrame(int n) {
        for (int i = 0; i < n; ++i) {
            Note("tick" + std::to_string(i));
            co_yield WaitNextFrame{};
        }
        Note("done");
    }

    Routine Inner() {
        Note("inner start");
        co_yield WaitSeconds{0.5};
        Note("inner end");
    }

    Routine Outer() {
        Note("outer start");
        // Yielding a routine holds this one back until the inner one has ended.
        co_yield Inner();
        Note("outer end");
    }

    Routine Timed(double scaled, double real) {
        co_yield WaitSeconds{scaled};
        Note("scaled");
        // This wait is created only after the scaled one is over, so real time that passed before
        // does not count towards it.
        co_yield WaitSecondsRealtime{real};
        Note("real");
    }

    // Keeps the pointer, not the value, so the caller can change the flag later and must keep it
    // alive as long as the routine waits.
    Routine Until(const bool* flag) {
        co_yield WaitUntil([flag] { return *flag; });
        Note("flag");
    }

    // The throw comes after a yield, so it happens while the runner steps the routine and not
    // inside StartRoutine.
    Routine Throws() {
        Note("before");
        co_yield WaitNextFrame{};
        throw std::runtime_error("step failed");
    }
};

class RoutineTest : public EngineFixture {
protected:
    Blinker& Make(const char* name = "Blinker", Transform* parent = nullptr) {
        GameObject* go = GameObject::Create(name, parent);
        auto& b = go->AddComponent<Blinker>();
        b.log = &log;
        return b;
    }
    std::vector<std::string> log;
};

TEST_F(RoutineTest, TheFirstStepRunsAtOnceAndEachYieldWaitsAFrame) {
    Blinker& b = Make();
    // Calling EveryFrame only builds the routine; StartRoutine runs it to its first co_yield,
    // which is why tick0 carries frame 0.
    RoutineHandle h = b.StartRoutine(b.EveryFrame(2));
    EXPECT_TRUE(h.IsValid());
    EXPECT_EQ(log, std::vector<std::string>{"tick0@0"});
    StepFrames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"tick0@0", "tick1@1", "done@2"}));
    EXPECT_FALSE(World().System<RoutineRunner>().IsRunning(h));
}

TEST_F(RoutineTest, ScaledAndRealtimeWaitsFollowTheirClocks) {
    Blinker& b = Make();
    SetTimeScale(0.0);
    b.StartRoutine(b.Timed(0.1, 0.1));
    // 20 frames of 0.1 s are 2 s of real time but no game time, so the 0.1 s scaled wait does not
    // move.
    StepFrames(20, Seconds(0.1));
    EXPECT_TRUE(log.empty()) << "game time stands still at time scale 0";
    SetTimeScale(1.0);
    // Frame 21 brings the first 0.1 s of game time and ends the scaled wait. The real-time wait
    // starts there and ends in frame 22, with the scale back at 0.
    Step(Seconds(0.1));
    EXPECT_EQ(log, std::vector<std::string>{"scaled@21"});
    SetTimeScale(0.0);
    Step(Seconds(0.1));
    EXPECT_EQ(log, (std::vector<std::string>{"scaled@21", "real@22"}))
        << "real time runs at time scale 0";
}

TEST_F(RoutineTest, WaitUntilResumesInTheFrameThePredicateHolds) {
    Blinker& b = Make();
    bool flag = false;
    b.StartRoutine(b.Until(&flag));
    StepFrames(3);
    EXPECT_TRUE(log.empty());
    // Set between frames 3 and 4, so the routine sees it at the check in frame 4.
    flag = true;
    Step();
    EXPECT_EQ(log, std::vector<std::string>{"flag@4"});
}

TEST_F(RoutineTest, ANestedRoutineRunsToItsEndFirst) {
    Blinker& b = Make();
    b.StartRoutine(b.Outer());
    EXPECT_EQ(log, (std::vector<std::string>{"outer start@0", "inner start@0"}));
    StepFor(Seconds(0.6));
    EXPECT_EQ(log.size(), 4u);
    // rfind with position 0 tests for a prefix. The frame number is left out because it depends on
    // the step size StepFor uses.
    EXPECT_EQ(log[2].rfind("inner end", 0), 0u);
    EXPECT_EQ(log[3].rfind("outer end", 0), 0u);
}

// What stops a routine, and what does not. Every case starts Outer (which
// waits in its nested Inner) and a frame ticker, then acts.
struct StopCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture anything and work only
    // on what they are passed.
    void (*act)(Blinker& b, RoutineHandle outer);
    bool stops;
};

class RoutineStopTest : public RoutineTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(RoutineStopTest, StopsTheRoutineWithTheNestedOneOrNot) {
    GameObject* parent = GameObject::Create("Parent");
    // The blinker sits on a child object so that a case can deactivate the parent alone.
    Blinker& b = Make("Child", &parent->Transform());
    RoutineHandle outer = b.StartRoutine(b.Outer());
    // A second routine on the same component tells a cause that ends one routine from a cause that
    // ends them all.
    b.StartRoutine(b.EveryFrame(100));
    GetParam().act(b, outer);
    Step();  // a destroy takes effect in this frame's destroy phase
    // Drops what was logged before the cause took effect, so any tick found below comes from a
    // routine that is still running.
    log.clear();
    // One second is well past the 0.5 s wait in Inner, so a routine that survived must have logged
    // "inner end" by then.
    StepFor(Seconds(1.0));
    const bool innerEnded = std::find_if(log.begin(), log.end(), [](const std::string& s) {
                                return s.rfind("inner end", 0) == 0;
                            }) != log.end();
    const bool ticked = std::find_if(log.begin(), log.end(), [](const std::string& s) {
                            return s.rfind("tick", 0) == 0;
                        }) != log.end();
    if (GetParam().stops) {
        EXPECT_FALSE(innerEnded) << "the nested routine must stop with its parent";
        EXPECT_EQ(World().System<RoutineRunner>().IsRunning(outer), false);
    } else {
        EXPECT_TRUE(innerEnded);
    }
    // StopRoutine of one routine leaves the others running.
    if (std::string(GetParam().name) == "StopRoutine")
        EXPECT_TRUE(ticked);
    else
        EXPECT_EQ(ticked, !GetParam().stops);
}

// The names become part of the test names, so they have to be unique and made of letters, digits
// or underscores. "StopRoutine" is also compared in the test body, and renaming that row would
// change what is expected of the ticker.
INSTANTIATE_TEST_SUITE_P(
    Causes, RoutineStopTest,
    ::testing::Values(
        StopCase{"StopRoutine", [](Blinker& b, RoutineHandle h) { b.StopRoutine(h); }, true},
        StopCase{"StopAllRoutines", [](Blinker& b, RoutineHandle) { b.StopAllRoutines(); }, true},
        StopCase{"ObjectInactive",
                 [](Blinker& b, RoutineHandle) { b.GameObject().SetActive(false); }, true},
        StopCase{"ParentInactive",
                 [](Blinker& b, RoutineHandle) {
                     // The child's own active flag is left alone; being inactive through its
                     // parent is enough to stop its routines.
                     b.Transform().Parent()->GameObject().SetActive(false);
                 },
                 true},
        StopCase{"ComponentDestroyed", [](Blinker& b, RoutineHandle) { Destroy(&b); }, true},
        StopCase{"DisabledOnly", [](Blinker& b, RoutineHandle) { b.SetEnabled(false); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoutineTest, AStartOnAnInactiveObjectIsRefusedWithAnError) {
    ExpectErrors({"StartRoutine on 'Blinker'"});
    Blinker& b = Make();
    b.GameObject().SetActive(false);
    RoutineHandle h = b.StartRoutine(b.EveryFrame(1));
    EXPECT_FALSE(h.IsValid());
    // Activating the object afterwards must not start the refused routine late, so the log stays
    // empty.
    b.GameObject().SetActive(true);
    StepFrames(2);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(Logs().Count(LogType::Error), 1u);
}

TEST_F(RoutineTest, AnExceptionEndsThatRoutineOnlyWithOneErrorLine) {
    ExpectErrors({"step failed"});
    Blinker& b = Make();
    b.StartRoutine(b.Throws());
    b.StartRoutine(b.EveryFrame(3));
    StepFrames(4);
    EXPECT_EQ(Logs().Count(LogType::Error), 1u);
    EXPECT_TRUE(Logs().Contains("Exception in Blinker.Routine on 'Blinker': step failed"));
    // The other routine is undisturbed by the failure in frame 1: its ticks fall in frames 0, 1
    // and 2, and "done" in frame 3.
    EXPECT_EQ(log.back(), "done@3");
    // The failed routine has to leave the runner as well, not just the one that finished.
    EXPECT_EQ(World().System<RoutineRunner>().RunningCount(), 0u);
}

// A routine that stops itself mid-step runs no further code.
class SelfStopper : public Component {
public:
    int after = 0;
    Routine Body() {
        co_yield WaitNextFrame{};
        // This call returns into the running body, so code placed before the next co_yield would
        // still run; the routine ends at that yield.
        GameObject().SetActive(false);
        co_yield WaitNextFrame{};
        ++after;
    }
};

TEST_F(RoutineTest, ARoutineThatDeactivatesItsOwnObjectEndsAtItsYield) {
    GameObject* go = GameObject::Create("Self");
    auto& s = go->AddComponent<SelfStopper>();
    s.StartRoutine(s.Body());
    StepFrames(3);
    // Active again, the object would let a merely paused routine go on and raise `after`; the 0
    // shows that it was ended for good.
    go->SetActive(true);
    StepFrames(2);
    EXPECT_EQ(s.after, 0);
    EXPECT_EQ(World().System<RoutineRunner>().RunningCount(), 0u);
}

}  // namespace
