/*
 * Runs tweens frame by frame and checks in which frame, and in which order, they start, complete
 * and die. Time moves only when a test steps, by a sixtieth of a second per frame at normal scale,
 * so a 100 ms tween ends six frames after the one in which it begins. A table of cases drives one
 * parameterised test of delay, duration, time source and time scale. The remaining tests cover
 * targets, kills, awaited completion, and callbacks that throw or create more tweens. Getters and
 * setters mostly capture the test's locals by reference, so those locals have to outlive the
 * tweens' last step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/tasks/CancellationTokenSource.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class TweenTest : public EngineFixture {
protected:
    // The first step of a test runs as frame 1, and the frame numbers expected below count from
    // there.
    int64_t Frame() { return Time::FrameCount(); }
};

// One row of the timing table. With a 50 ms delay and a 100 ms duration, the delay takes three
// frames after frame 1 and the run six more, so the tween begins in frame 4 and completes in frame
// 10.
struct TimingCase {
    const char* name;
    Duration delay;
    Duration duration;
    bool relative;
    TimeSource source;
    double timeScale;
    // Set to -1 when the delay does not pass within the 40 frames; capturedStart is then not
    // checked.
    int64_t beginFrame;     // frame of OnStart
    int64_t completeFrame;  // frame of OnComplete; -1: not within 40 frames
    float capturedStart;    // the value when the tween began
    // The value after all 40 frames, whether or not the tween completed: a tween frozen at its
    // start leaves 0, and one that never began leaves the 5 set by the test.
    float endValue;
};

// The value is 0 until the test sets it to 5 just before frame 2, so a
// tween that takes its start value after a delay sees 5.
const TimingCase kTimingCases[] = {
    {"NoDelayBeginsAtFirstPhase", Duration::zero(), Milliseconds(100), false, TimeSource::Scaled,
     1.0, 1, 7, 0, 1},
    {"StartValueTakenAfterDelay", Milliseconds(50), Milliseconds(100), false, TimeSource::Scaled,
     1.0, 4, 10, 5, 1},
    {"RelativeEndsAtStartPlusValue", Milliseconds(50), Milliseconds(100), true, TimeSource::Scaled,
     1.0, 4, 10, 5, 6},
    {"ZeroDurationEndsAtFirstPhase", Duration::zero(), Duration::zero(), false, TimeSource::Scaled,
     1.0, 1, 1, 0, 1},
    {"UnscaledRunsUnderTimeScaleZero", Milliseconds(50), Milliseconds(100), false,
     TimeSource::Unscaled, 0.0, 4, 10, 5, 1},
    {"ScaledStopsUnderTimeScaleZero", Duration::zero(), Milliseconds(100), false,
     TimeSource::Scaled, 0.0, 1, -1, 0, 0},
    {"ScaledDelayNeverPassesUnderTimeScaleZero", Milliseconds(50), Milliseconds(100), false,
     TimeSource::Scaled, 0.0, -1, -1, 0, 5},
    {"RealtimeRunsUnderTimeScaleZero", Duration::zero(), Milliseconds(100), false,
     TimeSource::Realtime, 0.0, 1, 7, 0, 1},
    {"DoubleScaleTakesHalfTheFrames", Duration::zero(), Milliseconds(100), false,
     TimeSource::Scaled, 2.0, 1, 4, 0, 1},
};

// WithParamInterface adds GetParam to the existing fixture, so the table test shares Frame() with
// the plain tests.
class TweenTimingTest : public TweenTest, public ::testing::WithParamInterface<TimingCase> {};

}  // namespace

TEST_P(TweenTimingTest, BeginsAndCompletesInTheExpectedFrames) {
    const TimingCase& c = GetParam();
    SetTimeScale(c.timeScale);
    float value = 0;
    // Starting at -1 makes a callback that never runs match the -1 used in the table.
    int64_t began = -1, completed = -1;
    float captured = -1;
    Tween tween = Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, c.duration)
                      .SetEase(Ease::Linear)
                      .SetDelay(c.delay)
                      .SetRelative(c.relative)
                      .SetUpdate(c.source)
                      .OnStart([&] {
                          began = Frame();
                          captured = value;
                      })
                      .OnComplete([&] { completed = Frame(); });
    // Counting from 1 keeps the loop variable equal to the number of the frame that the next step
    // runs.
    for (int frame = 1; frame <= 40; ++frame) {
        // Only a tween still waiting for its delay sees the change. One that began in frame 1
        // keeps what it wrote, which is how the case with stopped scaled time can expect 0 at the
        // end.
        if (frame == 2 && began < 0)
            value = 5;
        Step();
    }
    EXPECT_EQ(began, c.beginFrame);
    EXPECT_EQ(completed, c.completeFrame);
    if (began > 0) {
        EXPECT_FLOAT_EQ(captured, c.capturedStart);
    }
    EXPECT_FLOAT_EQ(value, c.endValue);
    // A tween whose clock stands still is not finished, so it has to stay active however many
    // frames pass.
    EXPECT_EQ(tween.IsActive(), c.completeFrame < 0);
}

// GoogleTest builds the test names from these strings, so each row needs a unique name of letters,
// digits or underscores, without spaces.
INSTANTIATE_TEST_SUITE_P(Table, TweenTimingTest, ::testing::ValuesIn(kTimingCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenTest, AppliesEaseZeroWhenItBeginsAndOutQuadByDefault) {
    float value = 7;
    Tween tween =
        Tweens::To([&] { return value; }, [&](float v) { value = v; }, 17.0f, Milliseconds(100));
    EXPECT_FLOAT_EQ(value, 7) << "nothing happens before the first animate phase";
    // The first step takes the start value and writes it back at ease zero. Time begins to count
    // with the step after it, which is why the value and the percentage do not move yet.
    Step();
    EXPECT_FLOAT_EQ(value, 7);
    EXPECT_FLOAT_EQ(tween.ElapsedPercentage(), 0);
    StepFrames(3);  // 50 ms: half way
    // OutQuad gives 1 - (1 - 0.5)^2 = 0.75, so the value is three quarters of the way from 7 to
    // 17, at 14.5.
    EXPECT_NEAR(value, 7 + 10 * 0.75f, 1e-4) << "OutQuad(0.5) = 0.75";
    EXPECT_NEAR(tween.ElapsedPercentage(), 0.5f, 1e-4);
    StepFrames(3);
    EXPECT_FLOAT_EQ(value, 17) << "the exact end value";
    EXPECT_FLOAT_EQ(tween.ElapsedPercentage(), 1);
}

TEST_F(TweenTest, ShortcutsMoveTheirTargets) {
    GameObject* go = GameObject::Create("Panel", nullptr, true);
    // Safe to dereference only because the object was created with true as its last argument,
    // which gives it a RectTransform.
    RectTransform& rect = *go->RectTransformOrNull();
    GameObject* plain = GameObject::Create("Card");
    plain->Transform().SetLocalPosition({1, 2, 3});

    Tweens::AnchorPos(rect, {100, 50}, Milliseconds(100));
    Tweens::SizeDelta(rect, {300, 200}, Milliseconds(100));
    Tweens::LocalMove(plain->Transform(), {0, 100, 0}, Milliseconds(100)).SetRelative();
    // Relative means added, not multiplied: a scale of 1 ends at 1 + 0.5 = 1.5 and not at 0.5. In
    // the same way the move above ends at y = 2 + 100.
    Tweens::Scale(plain->Transform(), 0.5f, Milliseconds(100)).SetRelative();
    Tweens::LocalRotate(plain->Transform(), {0, 0, 90}, Milliseconds(100));
    // One frame to begin and six for the 100 ms.
    StepFrames(7);

    EXPECT_EQ(rect.AnchoredPosition(), Vector2(100, 50));
    EXPECT_EQ(rect.SizeDelta(), Vector2(300, 200));
    EXPECT_EQ(plain->Transform().LocalPosition(), Vector3(1, 102, 3));
    EXPECT_EQ(plain->Transform().LocalScale(), Vector3(1.5f, 1.5f, 1.5f));
    EXPECT_NEAR(plain->Transform().LocalEulerAngles().z, 90, 1e-3);
}

TEST_F(TweenTest, MoveXChangesOnlyThatAxisOfTheWorldPosition) {
    GameObject* parent = GameObject::Create("Parent");
    parent->Transform().SetPosition({10, 0, 0});
    GameObject* child = GameObject::Create("Child", &parent->Transform());
    child->Transform().SetPosition({20, 5, 1});
    // The target value is in world space while the child hangs under a parent at x = 10, so
    // reaching 50 means a local x of 40. The other two axes must come through unchanged.
    Tweens::MoveX(child->Transform(), 50, Milliseconds(50));
    StepFrames(4);
    EXPECT_EQ(child->Transform().Position(), Vector3(50, 5, 1));
    EXPECT_EQ(child->Transform().LocalPosition(), Vector3(40, 5, 1));
}

TEST_F(TweenTest, KillFalseRunsOnKillOnlyAndKillTrueCompletesFirst) {
    struct Case {
        bool complete;
        std::vector<std::string> calls;
        float value;
        bool result;
    };
    // Killing with true first writes the end value and runs OnComplete, then OnKill, and the
    // completion task yields true. Killing with false leaves the value where it stands.
    for (const Case& c :
         {Case{false, {"OnKill"}, 0.5f, false}, Case{true, {"OnComplete", "OnKill"}, 1.0f, true}}) {
        SCOPED_TRACE(c.complete ? "Kill(true)" : "Kill(false)");
        float value = 0;
        std::vector<std::string> calls;
        Tween tween =
            Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, Milliseconds(100))
                .SetEase(Ease::Linear)
                .OnComplete([&] { calls.push_back("OnComplete"); })
                .OnKill([&] { calls.push_back("OnKill"); });
        Task<bool> completion = tween.Completion();
        // The first frame begins the tween and the next three make 50 of its 100 ms, so the linear
        // value is 0.5 when the kill comes.
        StepFrames(4);  // half way
        tween.Kill(c.complete);
        EXPECT_EQ(calls, c.calls);
        EXPECT_NEAR(value, c.value, 1e-5);
        EXPECT_FALSE(tween.IsActive());
        ASSERT_TRUE(completion.Completed());
        EXPECT_EQ(completion.Result(), c.result);
        // Ten frames go well past the moment at which the tween would have ended by itself.
        StepFrames(10);
        EXPECT_NEAR(value, c.value, 1e-5) << "a killed tween writes nothing more";
        EXPECT_EQ(calls.size(), c.calls.size());
    }
}

TEST_F(TweenTest, CompleteBeforeBeginningCapturesTheStartForARelativeEnd) {
    float value = 3;
    std::vector<std::string> calls;
    Tween tween = Tweens::To([&] { return value; }, [&](float v) { value = v; }, 2.0f, Seconds(1))
                      .SetRelative()
                      .SetDelay(Seconds(1))
                      .OnStart([&] { calls.push_back("OnStart"); })
                      .OnComplete([&] { calls.push_back("OnComplete"); })
                      .OnKill([&] { calls.push_back("OnKill"); });
    // No frame has run and the delay has not passed, so Complete has to begin the tween itself. It
    // reads the start value 3 and only then can form the relative end 3 + 2 = 5; without that read
    // the value would end at 2. This is also why OnStart comes before OnComplete.
    tween.Complete();
    EXPECT_FLOAT_EQ(value, 5);
    EXPECT_EQ(calls, (std::vector<std::string>{"OnStart", "OnComplete", "OnKill"}));
}

TEST_F(TweenTest, ADestroyedTargetKillsItsTweensWithOnKillOnly) {
    GameObject* go = GameObject::Create("Popup");
    std::vector<std::string> calls;
    Tween tween = Tweens::LocalMove(go->Transform(), {0, 100, 0}, Seconds(1))
                      .OnComplete([&] { calls.push_back("OnComplete"); })
                      .OnKill([&] { calls.push_back("OnKill"); });
    Task<bool> completion = tween.Completion();
    StepFrames(3);
    // The tween's target is the transform, so destroying the object that owns it has to reach the
    // tween as well. Destroy only marks the object here, and the kill follows at the end of the
    // next step.
    Destroy(go);
    EXPECT_TRUE(tween.IsActive()) << "the object lives until the destroy phase";
    Step();
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(calls, std::vector<std::string>{"OnKill"});
    ASSERT_TRUE(completion.Completed());
    EXPECT_FALSE(completion.Result());
    StepFrames(60);  // the tween would have run on; nothing may touch the freed transform
}

TEST_F(TweenTest, ADestroyedComponentTargetKillsATweenTargetedAtIt) {
    struct Marker : Component {};
    GameObject* go = GameObject::Create("Holder");
    Marker& marker = go->AddComponent<Marker>();
    float value = 0;
    // Neither lambda touches the marker, so SetTarget is the only link through which its
    // destruction can end this tween.
    Tween tween = Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, Seconds(1))
                      .SetTarget(marker);
    Step();
    // Destroys the component alone; its game object stays alive and must not keep the tween going.
    Destroy(&marker);
    Step();
    EXPECT_FALSE(tween.IsActive());
}

namespace {
// Logs how an awaited tween ended. The tween and the token are taken by value so that the
// coroutine keeps its own copies across the suspension, whereas the log is a reference and must
// outlive the task.
Task<bool> AwaitTween(Tween tween, CancellationToken token, std::vector<std::string>& log) {
    const bool completed = co_await tween.Completion(token);
    log.push_back(completed ? "completed" : "killed");
    co_return completed;
}
}  // namespace

TEST_F(TweenTest, CompletionIsTrueOnCompleteAndFalseOnKillOrCancellation) {
    float a = 0, b = 0, c = 0;
    std::vector<std::string> log;
    Tween completes =
        Tweens::To([&] { return a; }, [&](float v) { a = v; }, 1.0f, Milliseconds(50));
    Tween killed = Tweens::To([&] { return b; }, [&](float v) { b = v; }, 1.0f, Seconds(1));
    bool cancelledKill = false;
    Tween cancelled =
        Tweens::To([&] { return c; }, [&](float v) { c = v; }, 1.0f, Seconds(1)).OnKill([&] {
            cancelledKill = true;
        });
    CancellationTokenSource cts;
    Task<bool> t1 = AwaitTween(completes, {}, log);
    Task<bool> t2 = AwaitTween(killed, {}, log);
    Task<bool> t3 = AwaitTween(cancelled, cts.Token(), log);

    // Two frames leave all three tweens running, since the shortest needs until frame 4. The kills
    // below therefore act on tweens in progress.
    StepFrames(2);
    killed.Kill();
    // Checked directly after Kill with no step between, because the resumed coroutine has to have
    // run before Kill returns.
    EXPECT_EQ(log, std::vector<std::string>{"killed"}) << "the await resumes inline on kill";
    cts.Cancel();
    EXPECT_TRUE(cancelledKill) << "cancelling the await kills the tween";
    EXPECT_FALSE(cancelled.IsActive());
    // Reaches frame 5, one past the end of the 50 ms tween, whose entry therefore comes last in
    // the log although its coroutine was started first.
    StepFrames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"killed", "killed", "completed"}));
    EXPECT_TRUE(t1.Result());
    EXPECT_FALSE(t2.Result());
    // Cancellation does not surface as an exception in the awaiting coroutine; it yields false,
    // just as a plain kill does.
    EXPECT_FALSE(t3.Result());
    EXPECT_TRUE(completes.Completion().Result()) << "an ended tween answers at once";
    EXPECT_FALSE(killed.Completion().Result());
}

TEST_F(TweenTest, AlreadyCancelledTokenKillsAtOnce) {
    float v = 0;
    CancellationTokenSource cts;
    cts.Cancel();
    Tween tween = Tweens::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, Seconds(1));
    // The token is already cancelled, so the tween dies inside this call and the returned task is
    // complete without a step.
    Task<bool> completion = tween.Completion(cts.Token());
    EXPECT_FALSE(tween.IsActive());
    ASSERT_TRUE(completion.Completed());
    EXPECT_FALSE(completion.Result());
}

TEST_F(TweenTest, KillByTargetAndByIdStopOnlyTheirTweens) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    float v = 0;
    Tween ta = Tweens::LocalMove(a->Transform(), {1, 0, 0}, Seconds(1));
    Tween tb = Tweens::LocalMove(b->Transform(), {1, 0, 0}, Seconds(1));
    Tween byId =
        Tweens::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, Seconds(1)).SetId("roller");
    Step();
    // Kill returns the number of tweens it ended, so a result of 1 also shows that the tween on
    // the other object was spared.
    EXPECT_EQ(Tweens::Kill(a->Transform()), 1);
    EXPECT_EQ(Tweens::Kill(*b), 1) << "a game object is the target of its transform's tweens";
    EXPECT_EQ(Tweens::KillById("other"), 0);
    // The second argument completes the tween before it dies, which is why v stands at its end
    // value of 1 below.
    EXPECT_EQ(Tweens::KillById("roller", true), 1);
    EXPECT_FALSE(ta.IsActive());
    EXPECT_FALSE(tb.IsActive());
    EXPECT_FLOAT_EQ(v, 1);
    // The count drops at once; no step is needed to clear out the killed tweens.
    EXPECT_EQ(World().System<TweenManager>().ActiveCount(), 0u);
}

TEST_F(TweenTest, TweensStartedByOnKillDuringAKillRunOn) {
    // A tween replaced from its own OnKill: the replacements are not part of
    // the kill, whichever way and in whichever phase it happens.
    enum class Way { KillByTarget, KillByTargetInTweenPhase, DestroyTarget };
    struct Case {
        const char* name;
        Way way;
    };
    for (const Case& c : {Case{"Kill(target)", Way::KillByTarget},
                          Case{"Kill(target) from a tween callback", Way::KillByTargetInTweenPhase},
                          Case{"Destroy(target)", Way::DestroyTarget}}) {
        SCOPED_TRACE(c.name);
        const Way way = c.way;
        GameObject* target = GameObject::Create("Target");
        GameObject* survivor = GameObject::Create("Survivor");
        // Only a destroyed target cannot take the replacements.
        GameObject* aim = way == Way::DestroyTarget ? survivor : target;
        // Sized once and never resized, because each replacement tween keeps a reference to its
        // own element.
        std::vector<float> values(8, 0.0f);  // more tweens than the lists hold room for
        std::vector<Tween> started;
        Tweens::LocalMove(target->Transform(), {1, 0, 0}, Seconds(1)).OnKill([&] {
            for (float& v : values) {
                started.push_back(
                    Tweens::To([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, Milliseconds(50))
                        .SetTarget(*aim));
            }
        });
        // The original tween has to be running before the kill. Its 50 ms replacements can then
        // start only from its OnKill.
        Step();
        // Stays at -1 until a Kill call has returned, which in the tween phase case happens only
        // during the step after the switch.
        int killed = -1;
        switch (way) {
            case Way::KillByTarget:
                killed = Tweens::Kill(*target);
                break;
            case Way::KillByTargetInTweenPhase:
                // A tween of zero duration completes in the first phase that runs it, so its
                // OnComplete calls Kill while the manager is in the middle of updating tweens.
                Tweens::To([] { return 0.0f; }, [](float) {}, 1.0f, Duration::zero())
                    .OnComplete([&] { killed = Tweens::Kill(*target); });
                break;
            case Way::DestroyTarget:
                Destroy(target);
                break;
        }
        // Carries out whatever the switch only scheduled: the callback in the tween phase or the
        // destruction of the target.
        Step();
        if (way != Way::DestroyTarget) {
            // One is the original tween alone. Counting the eight replacements, or killing them,
            // would mean that the kill also walked over tweens added while it ran.
            EXPECT_EQ(killed, 1);
        }
        // Eight entries also show that OnKill ran exactly once.
        ASSERT_EQ(started.size(), values.size());
        // Replacements made during the step above join one frame later and then need three frames
        // for their 50 ms, so five frames are enough for each of the three ways.
        StepFrames(5);
        for (float v : values)
            EXPECT_FLOAT_EQ(v, 1);
    }
}

TEST_F(TweenTest, AThrowingCallbackIsLoggedAndTheTweenGoesOn) {
    ExpectErrors({"Exception in Tween.OnUpdate"});
    float v = 0;
    Tween tween =
        Tweens::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, Milliseconds(50)).OnUpdate([] {
            // Thrown on every update, yet the value still reaches 1: an exception from a callback
            // is logged and does not stop the tween.
            throw std::runtime_error("boom");
        });
    StepFrames(4);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FLOAT_EQ(v, 1);
    EXPECT_TRUE(Logs().Contains("Exception in Tween.OnUpdate: boom"));
}

TEST_F(TweenTest, AThrowingSetterKillsTheTween) {
    ExpectErrors({"Exception in Tween.Update"});
    bool killed = false;
    // Unlike a callback, the setter is what the tween exists to drive, so an exception from it
    // ends the tween. The duration of a second makes sure that it is not simply finished after two
    // frames.
    Tween tween = Tweens::To([] { return 0.0f; }, [](float) { throw std::runtime_error("bad"); },
                             1.0f, Seconds(1))
                      .OnKill([&] { killed = true; });
    StepFrames(2);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_TRUE(killed);
}

TEST_F(TweenTest, ATweenMadeInACallbackJoinsInTheNextFrame) {
    float a = 0, b = 0;
    int64_t secondBegan = -1;
    // The outer tween has zero duration and completes in frame 1. The one made in its callback
    // waits for the next frame, so it begins in frame 2 and its 50 ms end in frame 5, within the
    // six steps below.
    Tweens::To([&] { return a; }, [&](float v) { a = v; }, 1.0f, Duration::zero()).OnComplete([&] {
        Tweens::To([&] { return b; }, [&](float v) { b = v; }, 1.0f, Milliseconds(50)).OnStart([&] {
            secondBegan = Frame();
        });
    });
    StepFrames(6);
    EXPECT_EQ(secondBegan, 2);
    EXPECT_FLOAT_EQ(b, 1);
}

TEST_F(TweenTest, TweensOfTheWorldAreDroppedSilentlyWithIt) {
    // World teardown (the fixture's TearDown) must not run OnKill: the
    // captured state of the test is gone by then.
    GameObject* go = GameObject::Create("Left");
    // The callback holds its own copy of the shared pointer, so the flag stays valid after the
    // test body has returned.
    auto flag = std::make_shared<bool>(false);
    // Ten seconds keep the tween running far beyond the single step, so it is still active when
    // the world goes down.
    Tweens::LocalMove(go->Transform(), {1, 1, 1}, Seconds(10)).OnKill([flag] { *flag = true; });
    Step();
    EXPECT_FALSE(*flag);
}
