/*
 * Drives cancellation sources, tokens and registrations through direct cancels, linked sources and
 * timed cancels. A source hands out tokens, callbacks are registered on a token, and the returned
 * registration keeps its callback alive until it is disposed or goes out of scope. That is why the
 * tests hold registrations in named variables even when they never read them. Timed cancels
 * advance only as the test steps frames in a TaskTestWorld, so no test waits on a real clock.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/CancellationTokenSource.h"
#include "engine/tasks/TaskTestWorld.h"
#include "engine/tasks/Waits.h"
#include "support/LogRecorder.h"

using namespace engine;

namespace {

class CancellationTest : public ::testing::Test {
protected:
    TaskTestWorld frames;
    LogRecorder log;
    // Callbacks and test bodies append here in the order they run, so one comparison checks both
    // which callbacks ran and when.
    std::vector<std::string> calls;
};

TEST_F(CancellationTest, CallbacksRunInlineInRegistrationOrder) {
    CancellationTokenSource cts;
    CancellationToken token = cts.Token();
    auto first = token.Register([&] { calls.push_back("first"); });
    auto second = token.Register([&] { calls.push_back("second"); });
    EXPECT_FALSE(token.IsCancellationRequested());
    calls.push_back("cancel");
    cts.Cancel();
    // Lands after "first" and "second" only if Cancel runs the callbacks itself before it returns.
    calls.push_back("returned");
    cts.Cancel();  // a second cancel runs nothing
    EXPECT_EQ(calls, (std::vector<std::string>{"cancel", "first", "second", "returned"}));
    EXPECT_TRUE(token.IsCancellationRequested());
    EXPECT_TRUE(cts.IsCancellationRequested());

    // Registering on a cancelled token runs the callback at once.
    auto late = token.Register([&] { calls.push_back("late"); });
    EXPECT_EQ(calls.back(), "late");
}

TEST_F(CancellationTest, RegistrationEndsWithItsScope) {
    CancellationTokenSource cts;
    {
        auto scoped = cts.Token().Register([&] { calls.push_back("scoped"); });
        EXPECT_TRUE(scoped.Active());
    }
    // Declared before the callback that captures it by reference and filled in afterwards. The
    // remover is registered first and so runs first, disposing this registration before its turn
    // comes in the same Cancel.
    CancellationTokenRegistration removedByOther;
    auto remover = cts.Token().Register([&] { removedByOther.Dispose(); });
    removedByOther = cts.Token().Register([&] { calls.push_back("removed"); });
    auto kept = cts.Token().Register([&] { calls.push_back("kept"); });
    cts.Cancel();
    EXPECT_EQ(calls, (std::vector<std::string>{"kept"}));
}

TEST_F(CancellationTest, AThrowingCallbackIsLoggedAndTheOthersRun) {
    CancellationTokenSource cts;
    // Registered ahead of the good callback, so the exception is thrown while another callback is
    // still waiting to run.
    auto bad = cts.Token().Register([] { throw std::runtime_error("callback broke"); });
    auto good = cts.Token().Register([&] { calls.push_back("good"); });
    cts.Cancel();
    EXPECT_EQ(calls, (std::vector<std::string>{"good"}));
    EXPECT_EQ(log.Count(LogType::Error), 1u);
    EXPECT_TRUE(log.Contains("callback broke"));
}

TEST_F(CancellationTest, NoneIsNeverCancelled) {
    CancellationToken none = CancellationToken::None;
    EXPECT_FALSE(none.CanBeCanceled());
    EXPECT_FALSE(none.IsCancellationRequested());
    auto registration = none.Register([&] { calls.push_back("never"); });
    // A token that can never be cancelled hands back an inactive registration and does not keep
    // the callback.
    EXPECT_FALSE(registration.Active());
    EXPECT_TRUE(calls.empty());
}

TEST_F(CancellationTest, LinkedSourceFollowsAnyInput) {
    struct Case {
        const char* name;
        int cancelInput;  // 0, 1 or -1 for the linked source itself
        bool inputCancelledBefore;
        bool expectLinked;
    };
    const Case cases[] = {
        {"first input", 0, false, true},
        {"second input", 1, false, true},
        {"input already cancelled", 1, true, true},
        {"linked itself leaves the inputs alone", -1, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CancellationTokenSource a, b;
        CancellationTokenSource* inputs[] = {&a, &b};
        // Rows that cancel beforehand must name input 0 or 1, because -1 is no valid index.
        if (c.inputCancelledBefore)
            inputs[c.cancelInput]->Cancel();
        CancellationTokenSource linked =
            CancellationTokenSource::CreateLinked(a.Token(), b.Token());
        bool called = false;
        // With an input already cancelled, the linked source starts out cancelled and this call
        // runs the callback at once, so that row needs no further cancel below.
        auto registration = linked.Token().Register([&] { called = true; });
        if (!c.inputCancelledBefore) {
            EXPECT_FALSE(called);
            if (c.cancelInput < 0)
                linked.Cancel();
            else
                inputs[c.cancelInput]->Cancel();
        }
        EXPECT_EQ(linked.IsCancellationRequested(), c.expectLinked);
        EXPECT_EQ(called, c.expectLinked);
        // Cancellation flows from the inputs to the linked source and not back.
        if (c.cancelInput < 0) {
            EXPECT_FALSE(a.IsCancellationRequested());
            EXPECT_FALSE(b.IsCancellationRequested());
        }
    }
}

TEST_F(CancellationTest, LinkedTokenWorksAfterItsSourceObjectIsGone) {
    CancellationTokenSource general;
    CancellationToken token;
    {
        CancellationTokenSource linked = CancellationTokenSource::CreateLinked(general.Token());
        token = linked.Token();
    }
    general.Cancel();
    EXPECT_TRUE(token.IsCancellationRequested());

    // A linked source nobody holds any more leaves nothing behind in its input.
    CancellationTokenSource parent;
    // Each linked source is a temporary destroyed at the end of its statement, so the parent's
    // later Cancel must cope with three that are gone.
    for (int i = 0; i < 3; ++i)
        CancellationTokenSource::CreateLinked(parent.Token());
    bool called = false;
    auto registration = parent.Token().Register([&] { called = true; });
    parent.Cancel();
    EXPECT_TRUE(called);
}

TEST_F(CancellationTest, CancelAfterTable) {
    struct Case {
        const char* name;
        TimeSource source;
        double timeScale;
        // Frames last 0.1 s, so the 1 s delay is reached at frame 10.
        int64_t frame;  // -1: not cancelled within 30 frames
    };
    const Case cases[] = {
        {"real time at scale 0", TimeSource::Realtime, 0.0, 10},
        {"scaled at scale 1", TimeSource::Scaled, 1.0, 10},
        {"scaled at scale 0", TimeSource::Scaled, 0.0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A world per case gives each row its own frame count and time scale.
        TaskTestWorld world;
        world.SetTimeScale(c.timeScale);
        CancellationTokenSource cts;
        // Keeps -1 when the callback never runs, which is what the scaled row at scale 0 expects:
        // its clock stands still.
        int64_t cancelledAt = -1;
        auto registration = cts.Token().Register([&] { cancelledAt = world.Frame(); });
        cts.CancelAfter(Seconds(1), c.source);
        world.StepFrames(30, Seconds(0.1));
        EXPECT_EQ(cancelledAt, c.frame);
    }
}

TEST_F(CancellationTest, CancelAfterIsReplacedByALaterCallAndStoppedByDispose) {
    CancellationTokenSource replaced;
    replaced.CancelAfter(Seconds(0.2));
    frames.Step();
    replaced.CancelAfter(Seconds(1));
    frames.StepFrames(5);
    // Five frames are enough for the first 0.2 s delay, as the last test relies on them covering
    // 0.5 s, so a first timer still running would show up here.
    EXPECT_FALSE(replaced.IsCancellationRequested());
    frames.StepFrames(5);
    EXPECT_TRUE(replaced.IsCancellationRequested());

    CancellationTokenSource disposed;
    bool called = false;
    auto registration = disposed.Token().Register([&] { called = true; });
    disposed.CancelAfter(Seconds(0.2));
    disposed.Dispose();
    frames.StepFrames(5);
    // Cancelling after Dispose has no effect: the callback stays silent and the source does not
    // report a request.
    disposed.Cancel();
    EXPECT_FALSE(called);
    EXPECT_FALSE(disposed.IsCancellationRequested());
    // Neither the timer that was replaced, the one that fired nor the one that was disposed may
    // leave a wait in the scheduler.
    EXPECT_EQ(frames.Scheduler().PendingWaitCount(), 0u);
}

TEST_F(CancellationTest, CancelAfterStillFiresForTokensOfADroppedSource) {
    CancellationToken token;
    {
        // Unlike Dispose, destroying the source leaves its timer running, so the token copied out
        // of this block is still cancelled.
        CancellationTokenSource cts;
        cts.CancelAfter(Seconds(0.5));
        token = cts.Token();
    }
    frames.StepFrames(5);
    EXPECT_TRUE(token.IsCancellationRequested());
}

}  // namespace
