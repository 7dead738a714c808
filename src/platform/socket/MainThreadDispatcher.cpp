/*
 * Moves work from any thread into a drain that the per-frame Update runs. Post appends to a locked
 * shared queue, except on the draining thread, where it appends straight to the batch being run.
 * Drain swaps the queue out under the lock and runs the entries without it, so an entry can post
 * while it runs. Routines and awaitable actions are wrapped as plain entries, while delayed calls
 * bypass the queue and wait on a cancellable delay.
 */
#include "platform/socket/MainThreadDispatcher.h"

#include <deque>
#include <exception>
#include <mutex>
#include <thread>

#include "engine/core/Duration.h"
#include "engine/core/ExceptionGuard.h"
#include "engine/core/World.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "engine/tasks/Waits.h"
#include "platform/common/GeneralUtilities.h"

namespace {

using Entry = std::function<void()>;

// The process-wide queue, created when first used.
struct ExecutionQueue {
    std::mutex lock;
    std::deque<Entry> entries;
    // The batch being drained and the thread draining it; an entry posted by
    // that thread during the drain joins the batch.
    std::atomic<std::thread::id> drainingThread{};
    std::deque<Entry>* batch = nullptr;
};

ExecutionQueue& Queue() {
    static ExecutionQueue queue;
    // Static initialisation registers the reset hook once, after queue is built. The hook does not
    // clear a batch that Drain has already swapped out.
    static const bool clearsWithTheWorld = [] {
        engine::World::OnReset().Add([] {
            std::lock_guard<std::mutex> guard(queue.lock);
            queue.entries.clear();
        });
        return true;
    }();
    (void)clearsWithTheWorld;
    return queue;
}

engine::Task<void> RunDelayed(int32_t milliseconds, std::function<void()> call,
                              engine::CancellationToken token) {
    const bool passed = co_await engine::Delay(engine::Milliseconds(milliseconds), token,
                                               engine::TimeSource::Realtime);
    // The token is tested again because a cancel may arrive between the end of the delay and this
    // resumption.
    if (passed && !token.IsCancellationRequested())
        call();
}

// The routine's callable lives in this frame until its task ends: a lambda
// coroutine reads its captures from the callable after every wait.
engine::Task<void> RunRoutine(MainThreadDispatcher::Routine routine) {
    co_await routine();
}

}  // namespace

void MainThreadDispatcher::Created() {
    Queue();  // the queue exists before the first post
    MainThreadDispatcher* expected = nullptr;
    s_instance.compare_exchange_strong(expected, this, std::memory_order_acq_rel);
}

MainThreadDispatcher::~MainThreadDispatcher() {
    // A world's end frees components without their hooks: never leave a
    // dangling Instance for another thread to post through.
    ReleaseInstance();
}

void MainThreadDispatcher::Destroyed() {
    m_delayedCalls.Cancel();
    ReleaseInstance();
}

void MainThreadDispatcher::ReleaseInstance() {
    // If another dispatcher holds the slot, the exchange fails and leaves it there; a second
    // release by the same dispatcher does nothing.
    MainThreadDispatcher* expected = this;
    s_instance.compare_exchange_strong(expected, nullptr, std::memory_order_acq_rel);
}

void MainThreadDispatcher::Update() {
    Drain();
}

void MainThreadDispatcher::Post(std::function<void()> entry) {
    ExecutionQueue& queue = Queue();
    // Outside a drain the stored id is the default one, which matches no running thread.
    if (queue.drainingThread.load(std::memory_order_acquire) == std::this_thread::get_id()) {
        queue.batch->push_back(std::move(entry));
        return;
    }
    std::lock_guard<std::mutex> guard(queue.lock);
    queue.entries.push_back(std::move(entry));
}

void MainThreadDispatcher::PostRoutine(Routine routine) {
    // The lambda is mutable so that it can move the routine out into RunRoutine's frame; the entry
    // is therefore good for one run.
    Post([routine = std::move(routine)]() mutable {
        engine::Forget(RunRoutine(std::move(routine)), "MainThreadDispatcher");
    });
}

void MainThreadDispatcher::Drain() {
    ExecutionQueue& queue = Queue();
    if (queue.batch != nullptr)
        return;  // already draining further up this thread's stack
    std::deque<Entry> batch;
    {
        std::lock_guard<std::mutex> guard(queue.lock);
        batch.swap(queue.entries);
    }
    if (batch.empty())
        return;
    // Set before the id and cleared after it, so Post never finds its own id together with a null
    // batch.
    queue.batch = &batch;
    queue.drainingThread.store(std::this_thread::get_id(), std::memory_order_release);
    while (!batch.empty()) {
        // Taken out before it runs, so what it posts lands behind the rest: with A and B queued, A
        // posting C gives A, B, C.
        Entry entry = std::move(batch.front());
        batch.pop_front();
        engine::ExceptionGuard::Run(*this, "DispatchedAction", [&] { entry(); });
    }
    queue.drainingThread.store(std::thread::id(), std::memory_order_release);
    queue.batch = nullptr;
}

engine::Task<void> MainThreadDispatcher::EnqueueAsync(std::function<void()> action) {
    engine::TaskCompletionSource<void> done;
    Post([done, action = std::move(action)] {
        try {
            action();
        } catch (...) {
            // Caught here, the exception reaches whoever awaits the task and not the drain's
            // guard.
            done.TrySetException(std::current_exception());
            return;
        }
        done.TrySetResult();
    });
    return done.Task();
}

void MainThreadDispatcher::DelayedCall(float delayInSec, std::function<void()> call) {
    ReturnDelayedCall(delayInSec, std::move(call));
}

MainThreadDispatcher::DelayedCallHandle MainThreadDispatcher::ReturnDelayedCall(
    float delayInSec, std::function<void()> call) {
    // Linked to the dispatcher's own source, so either the handle or Destroyed can stop the call.
    auto stop = std::make_shared<engine::CancellationTokenSource>(
        engine::CancellationTokenSource::CreateLinked(m_delayedCalls.Token()));
    engine::Forget(
        RunDelayed(GeneralUtilities::ToMiliseconds(delayInSec), std::move(call), stop->Token()),
        "MainThreadDispatcher.DelayedCall");
    return DelayedCallHandle{stop};
}

void MainThreadDispatcher::StopDelayedCall(const DelayedCallHandle& handle) {
    if (handle.stop)
        handle.stop->Cancel();
}
