/*
 * Checks what becomes of a coroutine frame that is suspended when its world, or the frame itself,
 * is destroyed, and of one that completes. The helper coroutines share one pattern: a Guard made
 * before the await bumps `destroyed` when the frame's locals go, and the line after the await
 * bumps `resumed`. A frame dropped while waiting thus raises the first counter and leaves the
 * second alone. The scheduler's counts of live frames and pending waits show whether anything was
 * left behind.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/tasks/CancellationTokenSource.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/tasks/TaskTestWorld.h"
#include "engine/tasks/Waits.h"
#include "engine/tasks/WhenAll.h"
#include "engine/tasks/WithCancellation.h"
#include "engine/tasks/WithTimeout.h"

using namespace engine;

namespace {

// Counts destructions of the locals of suspended frames.
struct Guard {
    // Points to a counter in the test, which has to outlive the frame that holds the guard.
    int* destroyed;
    ~Guard() { ++*destroyed; }
};

Task<void> Suspended(Task<void> (*wait)(), int* destroyed, int* resumed) {
    Guard guard{destroyed};
    co_await wait();
    ++*resumed;
}

Task<void> OnDelay(int* destroyed, int* resumed) {
    Guard guard{destroyed};
    co_await Delay(Seconds(10));
    ++*resumed;
}

// The source sits in the very frame that waits on it, so nothing outside can complete it; the wait
// ends only when the frame is destroyed.
Task<void> OnOwnSource(int* destroyed, int* resumed) {
    Guard guard{destroyed};
    TaskCompletionSource<int> never;  // only this frame holds it
    co_await never.Task();
    ++*resumed;
}

// Stacks a join, a token and a timer on one await, so teardown meets waits that refer to each
// other.
Task<void> OnOther(Task<void> other, int* destroyed, int* resumed) {
    Guard guard{destroyed};
    CancellationTokenSource cts;
    cts.CancelAfter(Seconds(100));
    co_await WithCancellation(WhenAll(other, NextFrame()), cts.Token());
    ++*resumed;
}

// The predicate is taken by value and so lives in the frame, beyond the caller's temporary; what
// it captures by reference must still outlive the wait.
Task<void> OnPredicate(std::function<bool()> predicate, int* destroyed, int* resumed) {
    Guard guard{destroyed};
    co_await WaitUntil(std::move(predicate));
    ++*resumed;
}

TEST(LifetimeTest, DestroyingTheWorldDestroysSuspendedFramesWithoutResuming) {
    int destroyed = 0, resumed = 0;
    auto frames = std::make_unique<TaskTestWorld>();
    int predicateCalls = 0;
    Task<void> a = OnDelay(&destroyed, &resumed);
    Task<void> b = OnOwnSource(&destroyed, &resumed);
    Task<void> c = Suspended(&NextFrame, &destroyed, &resumed);
    Task<void> d = Suspended(&EndOfFrame, &destroyed, &resumed);
    Task<void> e = OnOther(a, &destroyed, &resumed);
    Task<void> f = OnPredicate([&] { return ++predicateCalls > 100; }, &destroyed, &resumed);
    Forget(OnDelay(&destroyed, &resumed), "nobody holds this one");
    // Six held tasks and the forgotten one make 7; the combinators inside OnOther add none to the
    // count.
    EXPECT_EQ(frames->Scheduler().LiveFrameCount(), 7u);
    frames->DestroyWorld();

    EXPECT_EQ(destroyed, 7);
    // `e` waits on `a`, so destroying the frame of `a` must not wake `e` during teardown.
    EXPECT_EQ(resumed, 0);
    // Handles that outlive the world read a pending task and go safely.
    EXPECT_FALSE(a.Completed());
    EXPECT_FALSE(e.Completed());
}

TEST(LifetimeTest, ASuspendedFrameCanBeDestroyedWithoutResuming) {
    // What an owner does with a task of its own when it is destroyed.
    TaskTestWorld frames;
    int destroyed = 0, resumed = 0, predicateCalls = 0;
    Task<void> task = OnPredicate([&] { return ++predicateCalls > 100; }, &destroyed, &resumed);
    frames.StepFrames(2);
    // Two frames give three calls: the predicate is also asked once when the wait begins.
    EXPECT_EQ(predicateCalls, 3);

    ASSERT_NE(task.State()->Frame(), nullptr);
    task.State()->Frame()->DestroySuspended();
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(task.State()->Frame(), nullptr);
    // Destroying the frame does not settle the task, so whoever drops a frame has to cancel the
    // task as a separate step.
    task.State()->TryCancel();
    EXPECT_TRUE(task.IsCanceled());

    frames.StepFrames(3);
    EXPECT_EQ(predicateCalls, 3) << "the predicate of a dropped wait is not called again";
    EXPECT_EQ(resumed, 0);
    EXPECT_EQ(frames.Scheduler().PendingWaitCount(), 0u);
    EXPECT_EQ(frames.Scheduler().LiveFrameCount(), 0u);
}

TEST(LifetimeTest, AwaitersOfADestroyedFrameStayPendingAndAreDestroyedWithTheWorld) {
    int destroyed = 0, resumed = 0;
    auto frames = std::make_unique<TaskTestWorld>();
    Task<void> inner = OnDelay(&destroyed, &resumed);
    Task<void> outer = OnOther(inner, &destroyed, &resumed);
    // Without a TryCancel, `inner` stays pending. The NextFrame half of the join completes in the
    // frames below, yet `outer` goes on waiting.
    inner.State()->Frame()->DestroySuspended();
    EXPECT_EQ(destroyed, 1);
    frames->StepFrames(3);
    EXPECT_EQ(resumed, 0);
    frames->DestroyWorld();
    // One for each frame: the teardown destroys `outer` and does not touch the already destroyed
    // `inner` again.
    EXPECT_EQ(destroyed, 2);
}

TEST(LifetimeTest, CompletedFramesAreFreedAtOnce) {
    TaskTestWorld frames;
    int destroyed = 0, resumed = 0;
    Task<void> task = Suspended(&NextFrame, &destroyed, &resumed);
    EXPECT_EQ(frames.Scheduler().LiveFrameCount(), 1u);
    frames.Step();
    EXPECT_EQ(resumed, 1);
    EXPECT_EQ(destroyed, 1);
    // `task` is still held here, so the frame is freed on completion and not with the last handle.
    EXPECT_EQ(frames.Scheduler().LiveFrameCount(), 0u);
    EXPECT_EQ(frames.Scheduler().PendingWaitCount(), 0u);
    EXPECT_TRUE(task.Completed());
}

}  // namespace
