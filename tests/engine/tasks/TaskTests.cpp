/*
 * Drives tasks by hand and checks the order in which they run, the values and failures they hand
 * on, and what is logged when nobody looks at a failure. Small coroutines wait on a gate taken
 * from a TaskCompletionSource. The test completes that gate, the waiting bodies go on inside that
 * very call, and the next line can assert the effect. No frame is stepped here; the fixture's
 * world only supplies the scheduler, and its recorder collects the log lines.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/tasks/Forget.h"
#include "engine/tasks/OperationCanceled.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "engine/tasks/TaskTestWorld.h"
#include "support/LogRecorder.h"

using namespace engine;

namespace {

using Trace = std::vector<std::string>;

// Writes one line before the await and one after it, so a trace shows whether the body was
// suspended between them. It returns v + 1 so that a waiter's value tells what it waited on: with
// a source set to 7, a direct waiter gets 7 and a waiter on this task gets 8. The name is taken by
// value because the body outlives the call; the trace must outlive the task.
Task<int> PassOn(std::string name, Task<int> gate, Trace* trace) {
    trace->push_back(name + " start");
    int v = co_await gate;
    trace->push_back(name + " got " + std::to_string(v));
    co_return v + 1;
}

Task<void> Watch(std::string name, Task<int> task, Trace* trace) {
    trace->push_back(name + " start");
    int v = co_await task;
    trace->push_back(name + " got " + std::to_string(v));
}

Task<int> Throws(std::string what) {
    throw std::runtime_error(what);
    // Never reached, but its co_return makes this function a coroutine. Without it the throw would
    // leave the call itself instead of being stored in the returned task.
    co_return 0;
}

// The gate lets a test choose the moment of the failure: the task stays pending until the gate
// completes, then ends with a runtime_error carrying `what`.
Task<void> FailsAfter(Task<void> gate, std::string what) {
    co_await gate;
    throw std::runtime_error(what);
}

Task<void> CancelsAfter(Task<void> gate) {
    co_await gate;
    throw OperationCanceled();
}

Task<void> SucceedsAfter(Task<void> gate) {
    co_await gate;
}

class TaskTest : public ::testing::Test {
protected:
    // Declared before the recorder, so the recorder is destroyed first and the world after it.
    TaskTestWorld frames;
    LogRecorder log;

    // Counts lines whose whole message equals the text; a line that merely contains it does not
    // count.
    std::size_t Lines(const std::string& text) const {
        std::size_t n = 0;
        for (const auto& line : log.Lines())
            n += line.message == text ? 1 : 0;
        return n;
    }
};

TEST_F(TaskTest, RunsEagerlyAndResumesAwaitersInlineInAwaitOrder) {
    Trace trace;
    TaskCompletionSource<int> source;
    Task<int> a = PassOn("A", source.Task(), &trace);
    Task<void> b = Watch("B", a, &trace);
    Task<void> c = Watch("C", a, &trace);
    Task<void> d = Watch("D", source.Task(), &trace);
    // The bodies ran up to their first pending await inside the calls above, so the start lines
    // are there although nothing has completed yet.
    EXPECT_EQ(trace, (Trace{"A start", "B start", "C start", "D start"}));

    trace.push_back("set begins");
    EXPECT_TRUE(source.TrySetResult(7));
    trace.push_back("set returned");

    // A completes inside TrySetResult, and B and C resume (in the order they
    // began to wait) before it returns; D waited on the source after A.
    EXPECT_EQ(trace, (Trace{"A start", "B start", "C start", "D start", "set begins", "A got 7",
                            "B got 8", "C got 8", "D got 7", "set returned"}));
    EXPECT_TRUE(a.Completed());
    EXPECT_EQ(a.Result(), 8);
    EXPECT_TRUE(b.Completed() && c.Completed() && d.Completed());
}

TEST_F(TaskTest, AwaitingACompletedTaskGivesItsValueWithoutSuspending) {
    Trace trace;
    TaskCompletionSource<int> source;
    Task<int> a = PassOn("A", source.Task(), &trace);
    source.TrySetResult(1);
    // A's frame is gone; its task is still readable and awaitable, twice.
    Task<void> late1 = Watch("late1", a, &trace);
    Task<void> late2 = Watch("late2", a, &trace);
    EXPECT_TRUE(late1.Completed());
    EXPECT_TRUE(late2.Completed());
    EXPECT_EQ(trace.back(), "late2 got 2");
    // PassOn and both watchers have run to their end, and no coroutine frame is left although a,
    // late1 and late2 are still held. A result therefore does not need the frame that produced it.
    EXPECT_EQ(frames.Scheduler().LiveFrameCount(), 0u);
}

TEST_F(TaskTest, ReadyMadeTasks) {
    Task<int> value = Task<int>::FromResult(5);
    EXPECT_TRUE(value.Completed());
    EXPECT_EQ(value.Result(), 5);
    EXPECT_FALSE(value.IsFaulted() || value.IsCanceled());

    Task<void> done = CompletedTask();
    EXPECT_TRUE(done.Completed());
    EXPECT_NO_THROW(done.Result());
    EXPECT_EQ(done.GetException(), nullptr);

    // A default-constructed task counts as completed with a value-initialised result, so it can be
    // read like a finished one instead of waiting forever.
    Task<int> empty;
    EXPECT_TRUE(empty.Completed());
    EXPECT_EQ(empty.Result(), 0);

    Trace trace;
    Task<void> watcher = Watch("W", value, &trace);
    EXPECT_EQ(trace, (Trace{"W start", "W got 5"}));
}

TEST_F(TaskTest, StatusOfFailuresAndCancellations) {
    Task<int> faulted = Throws("boom");
    EXPECT_TRUE(faulted.Completed());
    EXPECT_TRUE(faulted.IsFaulted());
    EXPECT_FALSE(faulted.IsCanceled());
    EXPECT_THROW(faulted.Result(), std::runtime_error);
    ASSERT_NE(faulted.GetException(), nullptr);

    TaskCompletionSource<void> gate;
    Task<void> cancelled = CancelsAfter(gate.Task());
    EXPECT_FALSE(cancelled.Completed());
    // Reading the result of a pending task throws a logic_error rather than blocking, and
    // GetException stays null until there is a failure to give.
    EXPECT_THROW(cancelled.Result(), std::logic_error);
    EXPECT_EQ(cancelled.GetException(), nullptr);
    gate.TrySetResult();
    // The body left with OperationCanceled, and that exception type alone makes the task cancelled
    // instead of faulted; compare the runtime_error of Throws above.
    EXPECT_TRUE(cancelled.IsCanceled());
    EXPECT_FALSE(cancelled.IsFaulted());
    EXPECT_THROW(cancelled.Result(), OperationCanceled);
}

TEST_F(TaskTest, CompletionSourceSetsOnce) {
    enum class Set { Result, Exception, Cancel };
    struct Case {
        Set first;
        Set second;
    };
    const Case cases[] = {
        {Set::Result, Set::Result},    {Set::Result, Set::Exception}, {Set::Result, Set::Cancel},
        {Set::Exception, Set::Result}, {Set::Cancel, Set::Result},    {Set::Cancel, Set::Exception},
    };
    // Returns what the TrySet call returned, which is how a case sees whether its set took effect.
    // The value matters only for Set::Result: 1 for the first set and 2 for the second tell which
    // one the task kept.
    auto apply = [](const TaskCompletionSource<int>& s, Set set, int value) {
        switch (set) {
            case Set::Result:
                return s.TrySetResult(value);
            case Set::Exception:
                return s.TrySetException(std::make_exception_ptr(std::runtime_error("bad")));
            case Set::Cancel:
                return s.TrySetCanceled();
        }
        return false;
    };
    for (const Case& c : cases) {
        // The label is two digits, first set then second: Cancel followed by Result shows as 20.
        SCOPED_TRACE(static_cast<int>(c.first) * 10 + static_cast<int>(c.second));
        TaskCompletionSource<int> source;
        Task<int> task = source.Task();
        EXPECT_TRUE(apply(source, c.first, 1));
        EXPECT_FALSE(apply(source, c.second, 2));
        switch (c.first) {
            case Set::Result:
                EXPECT_EQ(task.Result(), 1);
                break;
            case Set::Exception:
                EXPECT_TRUE(task.IsFaulted());
                EXPECT_THROW(task.Result(), std::runtime_error);
                break;
            case Set::Cancel:
                EXPECT_TRUE(task.IsCanceled());
                EXPECT_THROW(task.Result(), OperationCanceled);
                break;
        }
    }
}

TEST_F(TaskTest, AwaitingACancelledSourceThrowsOperationCanceled) {
    TaskCompletionSource<void> source;
    bool caught = false;
    // The captures live in the closure object, not in the coroutine, so the lambda is kept in a
    // named variable that outlives the suspended body.
    auto body = [&]() -> Task<void> {
        try {
            co_await source.Task();
        } catch (const OperationCanceled&) {
            caught = true;
        }
    };
    Task<void> running = body();
    source.TrySetCanceled();
    EXPECT_TRUE(caught);
    // The body caught the cancellation and ran to its end, so the outer task completes by itself.
    EXPECT_TRUE(running.Completed());
}

TEST_F(TaskTest, ForgetLogsFailuresByKind) {
    enum class End { Fails, Cancels, Succeeds };
    struct Case {
        End end;
        bool endsBeforeForget;
        LogType type;
        bool isDebug;
        const char* line;  // nullptr: nothing is logged
    };
    const Case cases[] = {
        {End::Fails, false, LogType::Error, false, "Unobserved task exception in Flow: boom"},
        {End::Fails, true, LogType::Error, false, "Unobserved task exception in Flow: boom"},
        {End::Cancels, false, LogType::Log, true,
         "Unobserved task exception in Flow: The operation was canceled."},
        {End::Cancels, true, LogType::Log, true,
         "Unobserved task exception in Flow: The operation was canceled."},
        {End::Succeeds, false, LogType::Log, false, nullptr},
    };
    for (const Case& c : cases) {
        // Tens give the ending and units the order: 11 is a cancellation that happened before
        // Forget.
        SCOPED_TRACE(static_cast<int>(c.end) * 10 + c.endsBeforeForget);
        log.Clear();
        TaskCompletionSource<void> gate;
        Task<void> task = c.end == End::Fails     ? FailsAfter(gate.Task(), "boom")
                          : c.end == End::Cancels ? CancelsAfter(gate.Task())
                                                  : SucceedsAfter(gate.Task());
        if (c.endsBeforeForget)
            gate.TrySetResult();
        // The name given here is what appears between "in" and the colon of the logged line.
        // Forget has to work in both orders: for a task that already ended and for one that ends
        // later, inside TrySetResult.
        Forget(task, "Flow");
        if (!c.endsBeforeForget) {
            EXPECT_TRUE(log.Lines().empty());
            gate.TrySetResult();
        }
        // Forget has already reported the failure, so dropping the handle must not report it
        // again; the size check below would then find 2 lines.
        task = Task<void>();  // the last handle goes: no second line
        if (!c.line) {
            EXPECT_TRUE(log.Lines().empty());
            continue;
        }
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].message, c.line);
        EXPECT_EQ(log.Lines()[0].type, c.type);
        EXPECT_EQ(log.Lines()[0].isDebug, c.isDebug);
    }
}

TEST_F(TaskTest, UnobservedFailureIsLoggedWhenTheLastHandleGoes) {
    {
        Task<int> task = Throws("lost");
        Task<int> copy = task;
        // The copy still refers to the same failed task, so replacing this handle logs nothing.
        // The line comes when the scope ends and the copy goes too.
        task = Task<int>();
        EXPECT_EQ(Lines("Unobserved task exception in : lost"), 0u);
    }
    EXPECT_EQ(Lines("Unobserved task exception in : lost"), 1u);
    EXPECT_EQ(log.Count(LogType::Error), 1u);

    // Observed failures are not reported: awaited, or read through Result.
    log.Clear();
    {
        Task<int> read = Throws("read");
        // Result rethrows the stored failure, and that read counts as observing it, so destroying
        // the task afterwards stays silent.
        EXPECT_THROW(read.Result(), std::runtime_error);
        Trace trace;
        auto awaiter = [&]() -> Task<void> {
            try {
                // The awaited task is a temporary whose only reader is this await; having its
                // exception delivered here is enough to count as observed.
                co_await Throws("awaited");
            } catch (const std::runtime_error&) {
            }
        };
        Task<void> done = awaiter();
    }
    EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
