/*
 * Checks how waits on tasks combine: joining several, taking the first to end, and giving up on a
 * token or after a time. Most tests hold their work open with a TaskCompletionSource, settle it by
 * hand and read the combined task on the next line, so they depend on continuations running inside
 * the call that settles the source or cancels the token. Time moves only when a test steps a
 * TaskTestWorld. Ending a wait early must not end the work behind it, so several tests settle the
 * source afterwards and check that this still has its effect.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/tasks/CancellationTokenSource.h"
#include "engine/tasks/OperationCanceled.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "engine/tasks/TaskTestWorld.h"
#include "engine/tasks/Waits.h"
#include "engine/tasks/WhenAll.h"
#include "engine/tasks/WhenAny.h"
#include "engine/tasks/WithCancellation.h"
#include "engine/tasks/WithTimeout.h"
#include "support/LogRecorder.h"

using namespace engine;

namespace {

// Work that waits for its gate, then ends as the gate says; `finished` tells
// that its body ran to the end (it was not stopped by anyone).
Task<int> Work(Task<int> gate, bool* finished) {
    // A failed gate rethrows here, so `finished` stays false and the exception becomes the failure
    // of this task.
    int v = co_await gate;
    *finished = true;
    co_return v;
}

class CombinatorTest : public ::testing::Test {
protected:
    TaskTestWorld frames;
    LogRecorder log;

    // Counts whole messages that match exactly, so a test can tell a failure reported once from
    // one reported twice or not at all.
    std::size_t Lines(const std::string& text) const {
        std::size_t n = 0;
        for (const auto& line : log.Lines())
            n += line.message == text ? 1 : 0;
        return n;
    }
};

TEST_F(CombinatorTest, WhenAllGivesResultsInArgumentOrder) {
    TaskCompletionSource<int> a, b, c;
    Task<std::vector<int>> all = WhenAll(a.Task(), b.Task(), c.Task());
    // The sources end in the order c, a, b; a list filled by order of completion would read {3, 1,
    // 2} instead of {1, 2, 3}.
    c.TrySetResult(3);
    a.TrySetResult(1);
    EXPECT_FALSE(all.Completed());
    b.TrySetResult(2);
    ASSERT_TRUE(all.Completed());
    EXPECT_EQ(all.Result(), (std::vector<int>{1, 2, 3}));

    // With nothing to wait for, the joint task is complete at once: its result is read without any
    // step.
    EXPECT_TRUE(WhenAll(std::vector<Task<int>>{}).Result().empty());
    TaskCompletionSource<void> x, y;
    // A task that is already complete counts as done from the start, so after x only y holds this
    // back.
    Task<void> voids = WhenAll(x.Task(), y.Task(), CompletedTask());
    x.TrySetResult();
    EXPECT_FALSE(voids.Completed());
    y.TrySetResult();
    EXPECT_TRUE(voids.Completed());
}

TEST_F(CombinatorTest, WhenAllFailsAtOnceWhileTheOthersRunOn) {
    TaskCompletionSource<int> gates[3];
    bool finished[3] = {false, false, false};
    std::vector<Task<int>> work;
    for (int i = 0; i < 3; ++i)
        work.push_back(Work(gates[i].Task(), &finished[i]));

    std::string caught;
    // The closure needs a name that outlives the coroutine: the captures live in the closure
    // object, not in the coroutine frame, and a temporary would leave them dangling after the
    // first suspension.
    auto joint = [&]() -> Task<void> {
        try {
            co_await WhenAll(work);
        } catch (const std::runtime_error& e) {
            caught = e.what();
        }
    };
    // The body runs up to its co_await within this call, so WhenAll has read `work` before the
    // next line empties it.
    Task<void> waiting = joint();
    work.clear();  // from here on only the running work holds its tasks

    // The failure passes through Work 1 and WhenAll into the catch block of `joint`, all before
    // this call returns.
    gates[1].TrySetException(std::make_exception_ptr(std::runtime_error("first failure")));
    EXPECT_EQ(caught, "first failure") << "fails at once, before the others end";
    EXPECT_TRUE(waiting.Completed());

    gates[0].TrySetResult(1);
    EXPECT_TRUE(finished[0]) << "the other work goes on";
    // The joint task has already failed, so nobody is left to receive this second exception. It
    // must show up as one logged error instead of vanishing, while the first one, which was
    // caught, must not be logged.
    gates[2].TrySetException(std::make_exception_ptr(std::runtime_error("late failure")));
    EXPECT_EQ(Lines("Unobserved task exception in : late failure"), 1u);
    EXPECT_EQ(Lines("Unobserved task exception in : first failure"), 0u);
    EXPECT_EQ(log.Count(LogType::Error), 1u);
}

TEST_F(CombinatorTest, WhenAnyGivesTheFirstToFinish) {
    struct Case {
        const char* name;
        bool loadFinishes;  // within the 0.5 s delay
        bool loadFails;
        std::optional<std::size_t> index;  // nullopt: WhenAny fails
    };
    // Two default steps have to stay below 0.5 s and all twelve have to reach it; otherwise the
    // delay would win the first row or leave the second one pending.
    const Case cases[] = {
        {"load first", true, false, 0},
        {"delay first", false, false, 1},
        {"load fails first", true, true, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Delay names no world and only this one is stepped, so the wait has to land here although
        // the fixture's `frames` is alive as well.
        TaskTestWorld world;
        TaskCompletionSource<std::string> load;
        Task<std::size_t> any = WhenAny(load.Task(), Delay(Seconds(0.5)));
        world.StepFrames(2);
        if (c.loadFinishes) {
            if (c.loadFails)
                load.TrySetException(std::make_exception_ptr(std::runtime_error("load failed")));
            else
                load.TrySetResult("asset");
        }
        world.StepFrames(10);
        ASSERT_TRUE(any.Completed());
        if (c.index) {
            EXPECT_EQ(any.Result(), *c.index);
        } else {
            // A failure that comes first is passed on as the failure of WhenAny, not reported as
            // index 0.
            EXPECT_TRUE(any.IsFaulted());
        }
        // The loser keeps running and can still finish.
        EXPECT_TRUE(load.TrySetResult("late") != c.loadFinishes);
    }
}

TEST_F(CombinatorTest, WithCancellationEndsTheWaitAndLeavesTheWorkRunning) {
    for (OnCancel mode : {OnCancel::Return, OnCancel::Throw}) {
        SCOPED_TRACE(mode == OnCancel::Throw ? "Throw" : "Return");
        TaskCompletionSource<int> gate;
        bool finished = false;
        Task<int> work = Work(gate.Task(), &finished);
        CancellationTokenSource cts;
        std::optional<int> got;
        bool threw = false;
        auto waiter = [&]() -> Task<void> {
            try {
                // On a cancel, Return mode yields the default value and Throw mode raises
                // OperationCanceled.
                got = co_await WithCancellation(work, cts.Token(), mode);
            } catch (const OperationCanceled&) {
                threw = true;
            }
        };
        Task<void> waiting = waiter();
        cts.Cancel();
        EXPECT_TRUE(waiting.Completed()) << "the wait ends inline at the token";
        if (mode == OnCancel::Return) {
            // `got` starts as nullopt, so 0 shows that the await did return a value.
            EXPECT_EQ(got, 0);
        } else {
            EXPECT_TRUE(threw);
        }
        // Only the wait has ended. The work is still at its gate, and the 9 set next carries it to
        // its normal end.
        EXPECT_FALSE(work.Completed());
        gate.TrySetResult(9);
        EXPECT_TRUE(finished);
        EXPECT_EQ(work.Result(), 9);
    }
}

TEST_F(CombinatorTest, WithCancellationPassesTheWorkThroughWhenNotCancelled) {
    TaskCompletionSource<int> gate;
    CancellationTokenSource cts;
    Task<int> wrapped = WithCancellation(gate.Task(), cts.Token());
    gate.TrySetResult(4);
    EXPECT_EQ(wrapped.Result(), 4);
    // Whichever comes first decides: a cancel after completion leaves the 4 in place.
    cts.Cancel();
    EXPECT_EQ(wrapped.Result(), 4);

    CancellationTokenSource already;
    already.Cancel();
    TaskCompletionSource<bool> never;
    // The token was cancelled before the call, so the result is there without a step, though
    // `never` is not completed. No mode is passed, and the cancel gives the default value, false
    // for bool.
    EXPECT_FALSE(WithCancellation(never.Task(), already.Token()).Result());

    TaskCompletionSource<int> failing;
    CancellationTokenSource open;
    Task<int> failed = WithCancellation(failing.Task(), open.Token());
    failing.TrySetException(std::make_exception_ptr(std::runtime_error("x")));
    EXPECT_TRUE(failed.IsFaulted());
}

TEST_F(CombinatorTest, WithCancellationEndsAtTheTokenEvenWhenTheWorkIsAbandoned) {
    CancellationTokenSource cts;
    Task<int> wrapped;
    {
        // The source goes out of scope unsettled, so only the token can still end the wait. The
        // wrapper must therefore stay tied to the token after the block.
        TaskCompletionSource<int> dropped;
        wrapped = WithCancellation(dropped.Task(), cts.Token());
    }
    cts.Cancel();
    EXPECT_EQ(wrapped.Result(), 0);
}

TEST_F(CombinatorTest, WithTimeoutGivesNulloptWhenTimeRunsOut) {
    TaskCompletionSource<int> slow;
    Task<std::optional<int>> timed = WithTimeout(slow.Task(), Seconds(5));
    // 49 steps of 0.1 s make 4.9 s, just short of the limit; the next step reaches 5.0 s.
    frames.StepFrames(49, Seconds(0.1));
    EXPECT_FALSE(timed.Completed());
    frames.Step(Seconds(0.1));
    ASSERT_TRUE(timed.Completed());
    EXPECT_EQ(timed.Result(), std::nullopt);
    EXPECT_TRUE(slow.TrySetResult(1)) << "the work goes on";

    TaskCompletionSource<int> fast;
    Task<std::optional<int>> inTime = WithTimeout(fast.Task(), Seconds(5));
    frames.StepFrames(3);
    fast.TrySetResult(8);
    EXPECT_EQ(inTime.Result(), 8);
    // Finished work must also take the timer's wait out of the scheduler, or it would linger there
    // for the rest of the 5 s.
    EXPECT_EQ(frames.Scheduler().PendingWaitCount(), 0u) << "the time-out stops with the work";

    TaskCompletionSource<void> voidWork;
    // Work without a value reports through a bool, where false means that time ran out, here after
    // 10 steps of 0.1 s.
    Task<bool> voidTimed = WithTimeout(voidWork.Task(), Seconds(1), TimeSource::Realtime);
    frames.StepFrames(10, Seconds(0.1));
    EXPECT_FALSE(voidTimed.Result());

    TaskCompletionSource<int> failing;
    Task<std::optional<int>> failed = WithTimeout(failing.Task(), Seconds(1));
    failing.TrySetException(std::make_exception_ptr(std::runtime_error("x")));
    EXPECT_TRUE(failed.IsFaulted());
}

}  // namespace
