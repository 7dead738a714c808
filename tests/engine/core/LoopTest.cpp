/*
 * Drives the engine's frame loop by hand through the fixture's Step and checks what a frame does
 * with exceptions, clocks, pausing, posted work, destruction and quitting. Small components count
 * or fail in Update, while a world system and the recording components append to one list shared
 * through HookRecorder::Events. Comparing that list with an expected sequence is how the tests
 * prove order. The list is static and outlives a single test, so a test that compares it clears it
 * first, after any setup whose entries it doesn't want.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include "HookRecorder.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/MainThread.h"
#include "engine/core/Physics.h"
#include "engine/core/Ref.h"
#include "engine/core/Screen.h"
#include "engine/core/Shaders.h"
#include "engine/core/Time.h"
#include "support/EngineFixture.h"

using engine::Duration;
using engine::FramePhase;
using engine::GameObject;
using engine::Seconds;

namespace {

using LoopTest = EngineFixture;

class Counter : public engine::Component {
public:
    int updates = 0;

protected:
    void Update() override { ++updates; }
};

class Thrower : public Counter {
public:
    bool throwNext = true;

protected:
    // The count goes up before the throw, so a failed call still shows in updates. throwNext is
    // cleared first as well, because nothing after the throw runs; otherwise every later frame
    // would fail too.
    void Update() override {
        Counter::Update();
        if (throwNext) {
            throwNext = false;
            throw std::runtime_error("boom");
        }
    }
};

class DeadReader : public engine::Component {
public:
    engine::Ref<engine::GameObject> target;

protected:
    // Only the dereference matters here: going through a Ref whose object is gone throws, and the
    // name itself is discarded.
    void Update() override { (void)target->Name(); }
};

TEST_F(LoopTest, AnExceptionInOneUpdateLosesOnlyThatCall) {
    // The message carries the full hierarchy path, 'Parent/Bad', because Bad is created under
    // Parent below.
    ExpectErrors({"Exception in Thrower.Update on 'Parent/Bad': boom"});
    GameObject* parent = GameObject::Create("Parent");
    auto& before = parent->AddComponent<Counter>();
    auto& bad = GameObject::Create("Bad", &parent->Transform())->AddComponent<Thrower>();
    // A separate root created after the thrower, so its count shows that the loop carries on to
    // later objects once an Update has thrown.
    auto& after = GameObject::Create("After")->AddComponent<Counter>();

    Step();
    EXPECT_EQ(before.updates, 1);
    EXPECT_EQ(bad.updates, 1);
    EXPECT_EQ(after.updates, 1);
    ASSERT_EQ(Logs().Count(engine::LogType::Error), 1u);
    EXPECT_EQ(Logs().Lines().back().message, "Exception in Thrower.Update on 'Parent/Bad': boom");

    Step();
    EXPECT_EQ(before.updates, 2);
    EXPECT_EQ(bad.updates, 2);
    EXPECT_EQ(after.updates, 2);
    // Still 1 from the first frame: throwNext is now false, and the component that threw was kept
    // and updated again.
    EXPECT_EQ(Logs().Count(engine::LogType::Error), 1u);
}

TEST_F(LoopTest, ReadingADeadRefIsLoggedLikeAnyException) {
    ExpectErrors({"Exception in DeadReader.Update on 'Reader'"});
    GameObject* gone = GameObject::Create("Gone");
    auto& reader = GameObject::Create("Reader")->AddComponent<DeadReader>();
    reader.target = gone;
    Step();
    // Destroy only requests the removal. The next Step still runs Update before the object goes in
    // the destroy phase, so that read succeeds and no error is counted; the Step after it is the
    // first to find the target dead.
    engine::Destroy(gone);
    Step();
    EXPECT_EQ(Logs().Count(engine::LogType::Error), 0u);
    Step();
    EXPECT_EQ(Logs().Count(engine::LogType::Error), 1u);
    EXPECT_TRUE(Logs().Contains("Access to a destroyed or missing object"));
}

TEST_F(LoopTest, ClockTable) {
    struct Case {
        const char* name;
        double scale;
        Duration dt;
        double delta;
        double unscaled;
    };
    // The clamp limit is read from the engine rather than written out, so the table follows a
    // change to it. The hitch cases need it to stay below their 2 second step.
    const double third = engine::ToSeconds(engine::Time::MaximumDeltaTime);
    const Case cases[] = {
        {"normal", 1, Seconds(0.02), 0.02, 0.02},
        {"time scale 0 stops scaled time only", 0, Seconds(0.02), 0, 0.02},
        {"time scale 2", 2, Seconds(0.02), 0.04, 0.02},
        {"a hitch is clamped", 1, Seconds(2), third, third},
        {"clamp, then scale", 2, Seconds(2), 2 * third, third},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetTimeScale(c.scale);
        // The clocks keep running from one case to the next, so each case takes its own starting
        // values just before the step and compares differences, not totals.
        const double time = engine::Time::Time();
        const double unscaledTime = engine::Time::UnscaledTime();
        const double real = engine::Time::RealtimeSinceStartup();
        const int64_t frame = engine::Time::FrameCount();
        Step(c.dt);
        // In the last case a 2 second step is first cut to the limit, which is the unscaled delta,
        // and then doubled for the scaled one. Scaling first would give 4 seconds cut to the
        // limit, and the scaled delta would be half of what is expected.
        EXPECT_NEAR(engine::Time::DeltaTime(), c.delta, 1e-6);
        EXPECT_NEAR(engine::Time::UnscaledDeltaTime(), c.unscaled, 1e-6);
        EXPECT_NEAR(engine::Time::Time() - time, c.delta, 1e-6);
        EXPECT_NEAR(engine::Time::UnscaledTime() - unscaledTime, c.unscaled, 1e-6);
        // Real time is never clamped.
        EXPECT_NEAR(engine::Time::RealtimeSinceStartup() - real, engine::ToSeconds(c.dt), 1e-6);
        EXPECT_EQ(engine::Time::FrameCount(), frame + 1);
    }
}

TEST_F(LoopTest, RealTimeRunsWhilePausedAndGameTimeDoesNot) {
    HookRecorder::Events().clear();
    auto& counter = GameObject::Create("Game")->AddComponent<Counter>();
    GameObject::Create("Rec")->AddComponent<HookRecorder>();
    Step();
    const double time = engine::Time::Time();
    const double real = engine::Time::RealtimeSinceStartup();

    GoToBackground();
    EXPECT_TRUE(engine::Application::IsPaused());
    StepFrames(3);  // no frame runs in the background
    // A long absence on top of the background steps; it must reach real time but neither game time
    // nor the update count.
    AdvanceWallClock(Seconds(600));
    EXPECT_EQ(counter.updates, 1);
    EXPECT_EQ(engine::Time::FrameCount(), 1);
    ReturnFromBackground();
    Step();
    EXPECT_EQ(counter.updates, 2);
    // Game time gains just the one frame after the return. The 600 seconds away don't even show up
    // as a clamped hitch.
    EXPECT_NEAR(engine::Time::Time() - time, engine::ToSeconds(kFrame), 1e-6);
    // The four frames are the three background steps, which move the clock although no frame runs,
    // plus the one after the return.
    EXPECT_NEAR(engine::Time::RealtimeSinceStartup() - real, 600 + 4 * engine::ToSeconds(kFrame),
                1e-6);
    EXPECT_EQ(HookRecorder::Events(), (Events{"Rec:Created", "Rec:Enabled", "Rec:Start",
                                              "Rec:Pause(true)", "Rec:Pause(false)"}));
}

TEST_F(LoopTest, WallClockIsSampledOncePerFrame) {
    // A non-zero offset makes local time and UTC differ, so the later comparison of the two can
    // tell them apart.
    Clock().SetUtcOffset(std::chrono::hours(2));
    const int64_t start = engine::Clock::UnixSeconds();
    EXPECT_EQ(start, 1704067200);
    engine::Clock::TimePoint inFrameBefore;
    engine::Clock::TimePoint inFrameAfter;
    engine::Clock::TimePoint liveAfter;
    // Posted work runs inside Step, which lets the test move the wall clock while a frame is in
    // progress. The captured locals are still alive then, because Step is called before this
    // function returns.
    engine::MainThread::Post([&] {
        inFrameBefore = engine::Clock::FrameLocalNow();
        AdvanceWallClock(Seconds(5));
        inFrameAfter = engine::Clock::FrameLocalNow();
        liveAfter = engine::Clock::NowLocal();
    });
    Step(Seconds(1));
    EXPECT_EQ(inFrameBefore, inFrameAfter);
    // The live read sees the 5 seconds added in mid-frame, while the frame's own sample stays
    // where it was.
    EXPECT_EQ(liveAfter - inFrameBefore, Seconds(5));
    EXPECT_EQ(engine::Clock::NowLocal() - engine::Clock::NowUtc(), std::chrono::hours(2));
    // One second comes from the step and five from the posted action, which gives 6 in total.
    EXPECT_EQ(engine::Clock::UnixSeconds(), start + 6);
    EXPECT_EQ(engine::Clock::UnixMillis(), (start + 6) * 1000);
}

// Records the phases and hooks it sees into the shared list.
class RecordingSystem : public engine::WorldSystem {
public:
    void OnPhase(FramePhase phase) override {
        // Indexed by the numeric value of FramePhase, so the entries must keep the order and
        // number of the enumerators. A phase added to the enum needs a name at the same position
        // here.
        static const char* names[] = {"Begin",      "Post",    "Scenes",  "Start", "Input",
                                      "Tasks",      "Update",  "Animate", "Late",  "Layout",
                                      "EndOfFrame", "Destroy", "Render"};
        // Recorded before the possible throw, so "Animate" is in the list even for the frame in
        // which it fails.
        HookRecorder::Events().push_back(names[static_cast<int>(phase)]);
        if (phase == FramePhase::Animate && throwInAnimate)
            throw std::runtime_error("system");
    }
    void OnDestroying(engine::Object& object) override {
        // Game objects and components both arrive here as engine::Object, and the cast tells them
        // apart. Only a game object is logged by name.
        if (auto* go = dynamic_cast<engine::GameObject*>(&object)) {
            HookRecorder::Events().push_back("destroying " + go->Name());
        } else {
            HookRecorder::Events().push_back("destroying component");
        }
    }
    void OnDeactivated(engine::GameObject& go) override {
        HookRecorder::Events().push_back("deactivated " + go.Name());
    }
    bool throwInAnimate = false;
};

// Writes into the same list as RecordingSystem, so the entries show how component hooks and system
// phases interleave within a frame.
class PhaseProbe : public engine::Component {
protected:
    void Start() override { HookRecorder::Events().push_back("hook Start"); }
    void Update() override { HookRecorder::Events().push_back("hook Update"); }
    void LateUpdate() override { HookRecorder::Events().push_back("hook LateUpdate"); }
};

TEST_F(LoopTest, PhasesRunInOrderWithSystemsAfterTheCore) {
    ExpectErrors({"Exception in RecordingSystem.OnPhase: system"});
    auto& system = World().System<RecordingSystem>();
    GameObject* probe = GameObject::Create("Probe");
    probe->AddComponent<PhaseProbe>();
    // Post only queues the action, so clearing the list on the next line can't lose "posted"; it
    // is added during Step.
    engine::MainThread::Post([] { HookRecorder::Events().push_back("posted"); });
    HookRecorder::Events().clear();
    system.throwInAnimate = true;
    Step();
    // In each phase the core's work comes before the system's entry: "posted" precedes "Post" and
    // "hook Start" precedes "Start". The throw in Animate doesn't end the frame, as "hook
    // LateUpdate" and the later phases follow it.
    EXPECT_EQ(HookRecorder::Events(),
              (Events{"Begin", "posted", "Post", "Scenes", "hook Start", "Start", "Input", "Tasks",
                      "hook Update", "Update", "Animate", "hook LateUpdate", "Late", "Layout",
                      "EndOfFrame", "Destroy", "Render"}));
    EXPECT_EQ(Logs().Count(engine::LogType::Error), 1u);

    system.throwInAnimate = false;
    GameObject* child = GameObject::Create("Child", &probe->Transform());
    probe->SetActive(false);
    engine::Destroy(probe);
    // Drops the entries that SetActive has just recorded, so the list holds only what the next
    // frame does.
    HookRecorder::Events().clear();
    Step();
    const Events& e = HookRecorder::Events();
    EXPECT_TRUE(std::find(e.begin(), e.end(), "hook Update") == e.end());
    auto destroy = std::find(e.begin(), e.end(), "Destroy");
    // Takes the three entries right before "Destroy". They show that a parent is reported first,
    // then its component, then its child, all before the system sees the phase itself.
    EXPECT_EQ((Events{destroy - 3, destroy}),
              (Events{"destroying Probe", "destroying component", "destroying Child"}));
    (void)child;
}

TEST_F(LoopTest, DeactivationIsReportedToSystems) {
    World().System<RecordingSystem>();
    GameObject* parent = GameObject::Create("Parent");
    GameObject::Create("Child", &parent->Transform());
    // Already inactive when the parent is switched off, so nothing changes for it and it isn't
    // reported again. The entry from this call is removed by the clear below.
    GameObject::Create("Off", &parent->Transform())->SetActive(false);
    HookRecorder::Events().clear();
    parent->SetActive(false);
    EXPECT_EQ(HookRecorder::Events(), (Events{"deactivated Parent", "deactivated Child"}));
}

TEST_F(LoopTest, PostedWorkFromAnotherThreadRunsInTheNextFrame) {
    int ran = 0;
    std::thread worker([&] { engine::MainThread::Post([&] { ++ran; }); });
    // Joining first guarantees that the action is queued before the checks. The count is still 0
    // afterwards because the worker only posts; the increment happens on the thread that calls
    // Step.
    worker.join();
    EXPECT_EQ(ran, 0);
    Step();
    EXPECT_EQ(ran, 1);
}

// Asks the application to quit in its third Update.
class Quitter : public engine::Component {
public:
    int updates = 0;

protected:
    void Update() override {
        if (++updates == 3)
            engine::Application::Quit();
    }
};

TEST_F(LoopTest, RunEndsAfterQuitWithAnOrderlyShutdown) {
    HookRecorder::Events().clear();
    engine::Application::SetTargetFrameRate(0);
    auto& quitter = GameObject::Create("Quitter")->AddComponent<Quitter>();
    GameObject::Create("Rec")->AddComponent<HookRecorder>();
    // Taken before Run because the shutdown destroys the object, after which the plain reference
    // must not be used. The Ref can still be asked whether its target lives.
    engine::Ref<Quitter> ref(&quitter);
    // Returns by itself only because Quitter asks to quit in its third Update.
    Loop().Run();
    EXPECT_TRUE(engine::Application::IsQuitting());
    EXPECT_FALSE(ref);
    // The frame in which Quit was called is the last one; no fourth frame starts.
    EXPECT_EQ(engine::Time::FrameCount(), 3);
    // Quit is delivered while the component is still enabled, ahead of its Disabled and Destroyed
    // hooks.
    EXPECT_EQ(HookRecorder::Events(), (Events{"Rec:Created", "Rec:Enabled", "Rec:Start", "Rec:Quit",
                                              "Rec:Disabled(active)", "Rec:Destroyed"}));
}

TEST_F(LoopTest, WorldResetAndPlatformSwitches) {
    int resets = 0;
    auto id = engine::World::OnReset().Add([&] { ++resets; });
    {
        // Creating and destroying this second world raises OnReset once in total.
        engine::World inner;
        GameObject::Create("InInner");
    }
    EXPECT_EQ(resets, 1);
    // The handler refers to the local counter, so it must be gone before this function returns.
    engine::World::OnReset().Remove(id);

    EXPECT_EQ(engine::Application::Version(), GONDEL_VERSION);
    EXPECT_EQ(engine::Screen::Width(), 1920);
    EXPECT_EQ(engine::Screen::Height(), 1080);
    EXPECT_EQ(engine::Screen::SafeArea(), (engine::Rect{0, 0, 1920, 1080}));
    engine::Screen::SetSize(800, 600);
    EXPECT_EQ(engine::Screen::SafeArea(), (engine::Rect{0, 0, 800, 600}));

    engine::Physics::SetLayerCollision(3, 5, false);
    EXPECT_EQ(engine::Shaders::Find("UI/Default"), "UI/Default");
    EXPECT_TRUE(Logs().Contains("Physics.SetLayerCollision(3, 5, false)"));
    EXPECT_TRUE(Logs().Contains("Shaders.Find(\"UI/Default\")"));
}

}  // namespace
