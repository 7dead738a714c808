#pragma once

#include <atomic>
#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Component.h"
#include "engine/tasks/CancellationTokenSource.h"
#include "engine/tasks/Task.h"

// Runs work from any thread on the main thread. Posted entries wait in one
// process-wide queue that every dispatcher component drains in its per-frame
// Update, in posting order; there is no limit per frame.
//
// Ordering: an entry posted on the main thread while a drain runs (by a
// running entry) runs in that same drain, after the entries already queued;
// an entry posted by another thread meanwhile runs in the next frame's drain.
// Posting never waits for a drain, so a drained action may safely wait for a
// thread that is itself posting (a network client being joined, say).
//
// Put the dispatcher on an object that survives scene loads and exists
// before the first post. The first live dispatcher becomes Instance; it is
// cleared when that dispatcher is destroyed, so a later one can take over.
// The end of a world (engine::World::OnReset) drops entries not yet run.
class MainThreadDispatcher : public engine::Component {
public:
    // A routine: work that may span frames. It is started in the drain and
    // runs up to its first wait there.
    using Routine = std::function<engine::Task<void>()>;

    // Names a started delayed call, for StopDelayedCall.
    struct DelayedCallHandle {
        std::shared_ptr<engine::CancellationTokenSource> stop;
    };

    // The dispatcher to post through, or nullptr when none is alive. Any
    // thread.
    static MainThreadDispatcher* Instance() { return s_instance.load(std::memory_order_acquire); }

    // Posts an action (any callable returning void). Any thread; never fails.
    // An action that throws is logged as an Error line, and the drain goes on
    // with the next entry.
    template <typename F>
    requires std::invocable<F&> && std::is_void_v<std::invoke_result_t<F&>>
    void Enqueue(F&& action) { Post(std::function<void()>(std::forward<F>(action))); }
    // Posts a routine (any callable returning engine::Task<void>). Any
    // thread. A failure of the routine, now or later, is logged.
    template <typename F>
    requires std::invocable<F&> && std::is_same_v<std::invoke_result_t<F&>, engine::Task<void>>
    void Enqueue(F&& routine) { PostRoutine(Routine(std::forward<F>(routine))); }

    // Posts action and returns a task that completes once it has run on the
    // main thread, or fails with the exception it threw. Any thread; the task
    // itself is main-thread only (await or read it there).
    engine::Task<void> EnqueueAsync(std::function<void()> action);

    // Main thread: runs call after delayInSec seconds of real time (not
    // affected by the time scale), unless stopped first or this dispatcher is
    // destroyed first.
    void DelayedCall(float delayInSec, std::function<void()> call);
    DelayedCallHandle ReturnDelayedCall(float delayInSec, std::function<void()> call);
    // Keeps a delayed call from running if its delay has not passed yet.
    void StopDelayedCall(const DelayedCallHandle& handle);

    ~MainThreadDispatcher() override;

protected:
    void Created() override;
    void Update() override;
    void Destroyed() override;

private:
    // Static: posting touches only the process-wide queue.
    static void Post(std::function<void()> entry);
    static void PostRoutine(Routine routine);
    void Drain();
    void ReleaseInstance();

    static inline std::atomic<MainThreadDispatcher*> s_instance{nullptr};

    // Cancelled when this dispatcher goes, so its delayed calls stop with it.
    engine::CancellationTokenSource m_delayedCalls;
};
