/*
 * Checks in which frame and phase a wait resumes its awaiter, and with what outcome. Helper
 * coroutines await one wait and then note the world's current frame and phase in a Finish, while
 * the test steps a TaskTestWorld and compares. Time moves only when a test steps or advances it,
 * so expected frames follow from simple sums such as 0.5 s at 0.1 s per frame. Cancellation,
 * time-outs, throwing predicates and a throwing continuation are covered as well.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/tasks/CancellationTokenSource.h"
#include "engine/tasks/OperationCanceled.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskTestWorld.h"
#include "engine/tasks/Waits.h"
#include "support/LogRecorder.h"

using namespace engine;

namespace {

// Passed is a wait that gave true, Returned one that gave false after a cancellation or time-out,
// and Threw one that left with OperationCanceled.
enum class Ended { Passed, Returned, Threw };

// Where and how an awaited wait ended.
struct Finish {
    // Frame counts start at 0 and only grow, so -1 can be told from every real frame, including 0
    // for a wait that ended before the first step.
    int64_t frame = -1;
    FramePhase phase = FramePhase::Begin;
    // Empty while the wait is pending, which the stepping loops use as their stop condition. Only
    // AwaitDelay and AwaitUntil fill it; the helpers for frame waits leave it empty, so their
    // tests look at the frame instead.
    std::optional<Ended> ended;
};

// Turns the three ways a delay can end into one Finish. Nothing suspends between the end of the
// wait and the last assignment, so the recorded frame and phase are those in which the delay
// resumed this body. Another exception type would skip the assignments and leave the Finish
// pending.
Task<void> AwaitDelay(TaskTestWorld* frames, Duration d, CancellationToken token, TimeSource source,
                      OnCancel onCancel, Finish* out) {
    try {
        bool passed = co_await Delay(d, token, source, onCancel);
        out->ended = passed ? Ended::Passed : Ended::Returned;
    } catch (const OperationCanceled&) {
        out->ended = Ended::Threw;
    }
    out->frame = frames->Frame();
    out->phase = frames->Phase();
}

Task<void> AwaitFrameWait(TaskTestWorld* frames, Task<void> (*wait)(), Finish* out);

Task<void> AwaitDelayFrames(TaskTestWorld* frames, int32_t n, Finish* out) {
    co_await DelayFrames(n);
    out->frame = frames->Frame();
    out->phase = frames->Phase();
}

// Nothing is caught here: if the predicate throws, the exception goes into the returned task and
// the Finish keeps its initial values.
Task<void> AwaitUntil(TaskTestWorld* frames, std::function<bool()> predicate, Duration timeout,
                      TimeSource source, Finish* out) {
    bool held = co_await WaitUntil(std::move(predicate), {}, timeout, source);
    out->ended = held ? Ended::Passed : Ended::Returned;
    out->frame = frames->Frame();
}

const char* SourceName(TimeSource s) {
    switch (s) {
        case TimeSource::Scaled:
            return "Scaled";
        case TimeSource::Unscaled:
            return "Unscaled";
        case TimeSource::Realtime:
            return "Realtime";
    }
    return "?";
}

// A 0.5 s delay at dt = 0.1 s, started before frame 1.
TEST(DelayTest, CompletionFrameTable) {
    // Before cancels the token ahead of the call to Delay; AtFrame2 cancels after the step of
    // frame 2 has returned and before frame 3 starts.
    enum class Cancel { Never, Before, AtFrame2 };
    struct Case {
        TimeSource source;
        double timeScale;
        Cancel cancel;
        OnCancel onCancel;
        int64_t frame;  // -1: still pending after 20 frames
        Ended ended;
    };
    // Five steps of 0.1 s make up the 0.5 s, hence frame 5. At time scale 0 the scaled clock
    // stands still and that delay stays pending, while the unscaled and real clocks still reach
    // frame 5. The outcome in the row with frame -1 is not compared.
    std::vector<Case> cases = {
        {TimeSource::Scaled, 1.0, Cancel::Never, OnCancel::Return, 5, Ended::Passed},
        {TimeSource::Scaled, 0.0, Cancel::Never, OnCancel::Return, -1, Ended::Passed},
        {TimeSource::Unscaled, 1.0, Cancel::Never, OnCancel::Return, 5, Ended::Passed},
        {TimeSource::Unscaled, 0.0, Cancel::Never, OnCancel::Return, 5, Ended::Passed},
        {TimeSource::Realtime, 1.0, Cancel::Never, OnCancel::Return, 5, Ended::Passed},
        {TimeSource::Realtime, 0.0, Cancel::Never, OnCancel::Return, 5, Ended::Passed},
    };
    // Cancellation ends every kind of delay at the moment of the cancel, at
    // any time scale: before the call at once, during the wait inline.
    for (TimeSource source : {TimeSource::Scaled, TimeSource::Unscaled, TimeSource::Realtime})
        for (double scale : {1.0, 0.0})
            for (OnCancel mode : {OnCancel::Return, OnCancel::Throw}) {
                // The same cancellation shows up as a false result or as an exception, depending
                // on the mode passed to Delay.
                Ended ended = mode == OnCancel::Return ? Ended::Returned : Ended::Threw;
                // No frame has been stepped when a delay with an already cancelled token ends, so
                // the recorded frame is 0.
                cases.push_back({source, scale, Cancel::Before, mode, 0, ended});
                cases.push_back({source, scale, Cancel::AtFrame2, mode, 2, ended});
            }

    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(SourceName(c.source)) + " x" + std::to_string(c.timeScale) +
                     " cancel " + std::to_string(static_cast<int>(c.cancel)) + " throw " +
                     std::to_string(c.onCancel == OnCancel::Throw));
        TaskTestWorld frames;
        frames.SetTimeScale(c.timeScale);
        CancellationTokenSource cts;
        if (c.cancel == Cancel::Before)
            cts.Cancel();
        Finish finish;
        Task<void> run =
            AwaitDelay(&frames, Seconds(0.5), cts.Token(), c.source, c.onCancel, &finish);
        // Stops at the first ending, otherwise after 20 frames or 2 s, four times the delay.
        for (int i = 0; i < 20 && !finish.ended; ++i) {
            frames.Step(Seconds(0.1));
            // The step has returned but the frame count is still 2, and the awaiter resumes inside
            // Cancel, so it records 2. Resuming at the next tasks phase would record 3.
            if (c.cancel == Cancel::AtFrame2 && frames.Frame() == 2)
                cts.Cancel();
        }
        if (c.frame < 0) {
            EXPECT_FALSE(finish.ended.has_value());
            continue;
        }
        ASSERT_TRUE(finish.ended.has_value());
        EXPECT_EQ(*finish.ended, c.ended);
        EXPECT_EQ(finish.frame, c.frame);
        // A wait that ended must also have left the scheduler, whether its time ran out or it was
        // cancelled.
        EXPECT_EQ(frames.Scheduler().PendingWaitCount(), 0u);
    }
}

TEST(DelayTest, ZeroOrNegativeTakesOneFrame) {
    for (Duration d : {Duration::zero(), Seconds(-1)}) {
        TaskTestWorld frames;
        // With three frames done, the delay is started between frames 3 and 4. The next tasks
        // phase is the one of frame 4, which is where both zero and -1 s must end.
        frames.StepFrames(3);
        Finish finish;
        Task<void> run = AwaitDelay(&frames, d, {}, TimeSource::Scaled, OnCancel::Return, &finish);
        EXPECT_FALSE(finish.ended.has_value()) << "a delay never completes synchronously";
        frames.Step();
        EXPECT_EQ(finish.frame, 4);
        EXPECT_EQ(finish.phase, FramePhase::Tasks);
        EXPECT_EQ(finish.ended, Ended::Passed);
    }
}

TEST(DelayTest, ThirtyDaysDoNotOverflow) {
    TaskTestWorld frames;
    // In milliseconds this is 2,592,000,000, more than the 2,147,483,647 a signed 32-bit count can
    // hold.
    const Duration thirtyDays = std::chrono::hours(24 * 30);
    Finish finish;
    Task<void> run =
        AwaitDelay(&frames, thirtyDays, {}, TimeSource::Realtime, OnCancel::Return, &finish);
    // Steps of a whole day work only with the real-time source: Step clamps the frame deltas to a
    // third of a second but adds the full step to real time. 29 steps leave one day to go, and the
    // 30th ends the delay.
    frames.StepFrames(29, std::chrono::hours(24));
    EXPECT_FALSE(finish.ended.has_value());
    frames.Step(std::chrono::hours(24));
    EXPECT_EQ(finish.frame, 30);

    // "No time-out" never completes, however the time adds up.
    Finish never;
    // Scaled time stands at about 10 s by now, 30 clamped steps of a third of a second, so simply
    // adding Duration::max() to it would overflow and could make the delay look due at once.
    Task<void> forever =
        AwaitDelay(&frames, Duration::max(), {}, TimeSource::Scaled, OnCancel::Return, &never);
    frames.StepFrames(10, std::chrono::hours(24));
    EXPECT_FALSE(never.ended.has_value());
}

TEST(DelayTest, RealtimeCountsTimeWithoutFrames) {
    TaskTestWorld frames;
    Finish real, scaled;
    Task<void> a =
        AwaitDelay(&frames, Seconds(5), {}, TimeSource::Realtime, OnCancel::Return, &real);
    Task<void> b =
        AwaitDelay(&frames, Seconds(5), {}, TimeSource::Scaled, OnCancel::Return, &scaled);
    frames.AdvanceRealtime(Seconds(60));  // the app was in the background
    // At frame 1 real time is at 60.1 s, well past the 5 s, while scaled time has moved by 0.1 s
    // only.
    frames.Step(Seconds(0.1));
    EXPECT_EQ(real.frame, 1);
    EXPECT_FALSE(scaled.ended.has_value());
}

// When `first` is given, its end resumes this body inside the scheduler, so `wait` is called from
// within that phase. This is how the table below starts a wait from a continuation. A null `first`
// starts the wait directly in the caller's phase.
Task<void> AwaitTwo(TaskTestWorld* frames, Task<void> (*first)(), Task<void> (*wait)(),
                    Finish* out) {
    if (first)
        co_await first();
    co_await wait();
    out->frame = frames->Frame();
    out->phase = frames->Phase();
}

// Where a frame wait resumes, by the phase of frame 3 it was awaited in. With
// `first`, the wait is awaited by the continuation that `first` resumed.
TEST(FrameWaitTest, ResumptionTable) {
    struct Case {
        const char* name;
        FramePhase awaitedIn;
        Task<void> (*first)();
        Task<void> (*wait)();
        int64_t frame;
        FramePhase phase;
    };
    // A wait resumes in the next matching phase that has not yet begun. From input, the tasks
    // phase of frame 3 still lies ahead; from update it has passed, so Yield lands in frame 4. A
    // wait begun by a continuation of a phase does not resume in that same phase again: Yield
    // after Yield from update goes through tasks of frame 4 to tasks of frame 5. NextFrame skips
    // the rest of the current frame even from input.
    const Case cases[] = {
        {"Yield from input", FramePhase::Input, nullptr, &Yield, 3, FramePhase::Tasks},
        {"Yield from update", FramePhase::Update, nullptr, &Yield, 4, FramePhase::Tasks},
        {"Yield from a tasks continuation", FramePhase::Update, &Yield, &Yield, 5,
         FramePhase::Tasks},
        {"Yield from an end-of-frame continuation", FramePhase::Update, &EndOfFrame, &Yield, 4,
         FramePhase::Tasks},
        {"NextFrame from input", FramePhase::Input, nullptr, &NextFrame, 4, FramePhase::Tasks},
        {"NextFrame from update", FramePhase::Update, nullptr, &NextFrame, 4, FramePhase::Tasks},
        {"NextFrame from a tasks continuation", FramePhase::Update, &Yield, &NextFrame, 5,
         FramePhase::Tasks},
        {"EndOfFrame from input", FramePhase::Input, nullptr, &EndOfFrame, 3,
         FramePhase::EndOfFrame},
        {"EndOfFrame from a tasks continuation", FramePhase::Input, &Yield, &EndOfFrame, 3,
         FramePhase::EndOfFrame},
        {"EndOfFrame from an end-of-frame continuation", FramePhase::Update, &EndOfFrame,
         &EndOfFrame, 4, FramePhase::EndOfFrame},
        {"EndOfFrame from destroy", FramePhase::Destroy, nullptr, &EndOfFrame, 4,
         FramePhase::EndOfFrame},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TaskTestWorld frames;
        Finish finish;
        Task<void> run;
        // The hook runs before the scheduler's part of the phase, and the condition is met once
        // per case, so the coroutine starts once. The task is held in `run`, outside the hook, so
        // the handle survives the hook's return.
        frames.OnPhase([&](FramePhase phase) {
            if (frames.Frame() == 3 && phase == c.awaitedIn)
                run = AwaitTwo(&frames, c.first, c.wait, &finish);
        });
        // The latest expected resumption is in frame 5, so six frames cover the table.
        frames.StepFrames(6);
        EXPECT_EQ(finish.frame, c.frame);
        EXPECT_EQ(finish.phase, c.phase);
    }
}

Task<void> AwaitFrameWait(TaskTestWorld* frames, Task<void> (*wait)(), Finish* out) {
    return AwaitTwo(frames, nullptr, wait, out);
}

// Between steps the frame count is still that of the finished frame, 2, and Step raises it first
// thing. NextFrame therefore ends in frame 3 together with Yield, unlike a NextFrame awaited
// within a frame that still has its tasks phase ahead.
TEST(FrameWaitTest, AwaitedBetweenFrames) {
    TaskTestWorld frames;
    frames.StepFrames(2);
    Finish yield, next, end;
    Task<void> a = AwaitFrameWait(&frames, &Yield, &yield);
    Task<void> b = AwaitFrameWait(&frames, &NextFrame, &next);
    Task<void> c = AwaitFrameWait(&frames, &EndOfFrame, &end);
    frames.Step();
    EXPECT_EQ(yield.frame, 3);
    EXPECT_EQ(next.frame, 3);
    EXPECT_EQ(end.frame, 3);
    EXPECT_EQ(end.phase, FramePhase::EndOfFrame);
}

TEST(FrameWaitTest, DelayFramesCountsFromTheCallingFrame) {
    TaskTestWorld frames;
    frames.StepFrames(2);
    Finish ten, zero;
    Task<void> a = AwaitDelayFrames(&frames, 10, &ten);
    Task<void> b = AwaitDelayFrames(&frames, 0, &zero);
    frames.StepFrames(15);
    // Called while the count is 2: ten frames on is 12, and a count of zero still takes one frame
    // and ends in 3.
    EXPECT_EQ(ten.frame, 12);
    EXPECT_EQ(zero.frame, 3);
}

TEST(WaitUntilTest, TimeOutInFrameDeltasEndsAtFrame50) {
    TaskTestWorld frames;
    Finish finish;
    int tested = 0;
    Task<void> run = AwaitUntil(
        &frames, [&] { return ++tested < 0; }, Seconds(5), TimeSource::Scaled, &finish);
    frames.StepFrames(49, Seconds(0.1));
    EXPECT_FALSE(finish.ended.has_value());
    frames.Step(Seconds(0.1));
    EXPECT_EQ(finish.frame, 50);
    EXPECT_EQ(finish.ended, Ended::Returned);
    // One test at the call plus 50 frames give 51, so the predicate is tested on the time-out
    // frame too.
    EXPECT_EQ(tested, 51) << "once at the call, then once per tasks phase";
}

TEST(WaitUntilTest, ResultTable) {
    struct Case {
        const char* name;
        int trueFromFrame;  // the predicate holds from this frame on
        Duration timeout;
        TimeSource source;
        double timeScale;
        int64_t frame;
        Ended ended;
    };
    // A 1 s time-out runs out in frame 10. When the predicate starts to hold in that same frame
    // the wait still passes, so the predicate goes before the time-out. At scale 0 the scaled
    // time-out never comes closer and the predicate wins at frame 30; the real one ends the wait
    // at frame 10.
    const Case cases[] = {
        {"holds at the call", 0, Seconds(1), TimeSource::Scaled, 1.0, 0, Ended::Passed},
        {"holds at frame 7", 7, Duration::max(), TimeSource::Scaled, 1.0, 7, Ended::Passed},
        {"holds on the time-out frame", 10, Seconds(1), TimeSource::Scaled, 1.0, 10, Ended::Passed},
        {"scaled time-out stands still at scale 0", 30, Seconds(1), TimeSource::Scaled, 0.0, 30,
         Ended::Passed},
        {"real time-out runs at scale 0", 30, Seconds(1), TimeSource::Realtime, 0.0, 10,
         Ended::Returned},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TaskTestWorld frames;
        frames.SetTimeScale(c.timeScale);
        Finish finish;
        Task<void> run = AwaitUntil(
            &frames, [&] { return frames.Frame() >= c.trueFromFrame; }, c.timeout, c.source,
            &finish);
        // The latest expected ending is in frame 30, so 40 steps are enough and still bound a wait
        // that never ends.
        for (int i = 0; i < 40 && !finish.ended; ++i)
            frames.Step(Seconds(0.1));
        EXPECT_EQ(finish.frame, c.frame);
        EXPECT_EQ(finish.ended, c.ended);
    }
}

TEST(WaitUntilTest, WaitWhileAndCancellation) {
    TaskTestWorld frames;
    bool busy = true;
    Task<bool> whileBusy = WaitWhile([&] { return busy; });
    CancellationTokenSource cts;
    Task<bool> quiet = WaitUntil([] { return false; }, cts.Token());
    Task<bool> loud = WaitUntil([] { return false; }, cts.Token(), Duration::max(),
                                TimeSource::Scaled, OnCancel::Throw);
    frames.StepFrames(3);
    // Changing the flag wakes nobody: the wait sees it when the predicate is next tested, during
    // the following step. WaitWhile then gives true because its condition stopped holding.
    busy = false;
    EXPECT_FALSE(whileBusy.Completed());
    frames.Step();
    EXPECT_TRUE(whileBusy.Result());

    // Both waits end inside Cancel, without another step: the default mode gives false,
    // OnCancel::Throw leaves the task cancelled.
    cts.Cancel();
    EXPECT_FALSE(quiet.Result());
    EXPECT_TRUE(loud.IsCanceled());
}

TEST(WaitUntilTest, ThrowingPredicateEndsTheWaitWithItsException) {
    TaskTestWorld frames;
    // The predicate is first tested during the call itself, yet its exception is stored in the
    // returned task and does not come out of WaitUntil.
    Task<bool> atCall = WaitUntil([]() -> bool { throw std::runtime_error("at call"); });
    EXPECT_TRUE(atCall.IsFaulted());

    int calls = 0;
    Task<bool> later = WaitUntil([&]() -> bool {
        if (++calls == 3)
            throw std::runtime_error("third");
        return false;
    });
    // Call 1 happens in WaitUntil, call 2 in frame 1, and call 3 throws in frame 2. The count
    // still being 3 after five frames shows that a failed wait is not tested again.
    frames.StepFrames(5);
    ASSERT_TRUE(later.IsFaulted());
    EXPECT_THROW(later.Result(), std::runtime_error);
    EXPECT_EQ(calls, 3);
}

TEST(SchedulerTest, AThrowingContinuationIsLoggedAndTheOthersGoOn) {
    TaskTestWorld frames;
    LogRecorder log;
    Task<bool> first = Delay(Seconds(0.1));
    Task<bool> second = Delay(Seconds(0.1));
    // Attached straight to the task's state, so the exception is thrown into whatever completes
    // the delay instead of being stored in some awaiting task.
    first.State()->AddCallback(
        [](detail::TaskStateBase&) { throw std::runtime_error("continuation failed"); });
    bool secondResumed = false;
    auto body = [&]() -> Task<void> {
        co_await second;
        secondResumed = true;
    };
    Task<void> run = body();
    // Both delays are due in this one step. The second awaiter must resume although the callback
    // on the first one threw, and the failure is logged exactly once.
    frames.Step(Seconds(0.1));
    EXPECT_TRUE(secondResumed);
    EXPECT_TRUE(log.Contains("continuation failed"));
    EXPECT_EQ(log.Count(LogType::Error), 1u);
}

}  // namespace
