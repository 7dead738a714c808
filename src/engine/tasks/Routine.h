#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

#include "engine/tasks/Task.h"
#include "engine/tasks/TaskState.h"

namespace engine {

// Wait instructions a routine yields (co_yield WaitNextFrame{}).
struct WaitNextFrame {};
// Seconds of game time (scaled; a time scale of 0 holds the routine).
struct WaitSeconds {
    double seconds = 0;
};
// Seconds of real time (keeps counting in the background and at time scale 0).
struct WaitSecondsRealtime {
    double seconds = 0;
};

// A frame routine: a coroutine that runs in steps on its component and says,
// by what it yields, when its next step runs:
//   co_yield WaitNextFrame{};             the tasks phase of the next frame
//   co_yield WaitSeconds{0.5};            after 0.5 s of game time
//   co_yield WaitSecondsRealtime{2};      after 2 s of real time
//   co_yield WaitUntil([&] { ... });      once the predicate holds (Waits.h;
//                                         any Task can be yielded this way)
//   co_yield OtherRoutine();              after that routine ran to its end
// A yielded task that failed rethrows its exception at the co_yield.
//
// A Routine does nothing until Component::StartRoutine runs its first step
// (at once). It is move-only and owns its frame: a Routine dropped without
// being started is destroyed unrun. Routines stop when their component's
// object becomes inactive in the hierarchy, when the component is destroyed,
// or by StopRoutine/StopAllRoutines; a stopped routine's frame is destroyed
// and no more of its code runs. Main thread only.
//
// Write a routine as a member function or a plain function; a capturing
// lambda must outlive the routine, since its captures are not copied.
class [[nodiscard]] Routine {
public:
    class promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    // Resumes the routine after a co_yield; rethrows the failure of a
    // yielded task there.
    class YieldAwaiter {
    public:
        explicit YieldAwaiter(promise_type& promise) : m_promise(&promise) {}
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const;

    private:
        promise_type* m_promise;
    };

    class promise_type {
    public:
        promise_type() = default;
        ~promise_type() {
            if (m_nested)
                m_nested.destroy();
        }
        promise_type(const promise_type&) = delete;
        promise_type& operator=(const promise_type&) = delete;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        std::suspend_always final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() noexcept { m_error = std::current_exception(); }

        YieldAwaiter yield_value(WaitNextFrame);
        YieldAwaiter yield_value(WaitSeconds wait);
        YieldAwaiter yield_value(WaitSecondsRealtime wait);
        YieldAwaiter yield_value(Routine nested);
        template <typename T>
        YieldAwaiter yield_value(const Task<T>& task) {
            return Wait(detail::EnsureState(task));
        }

        // For the runner: what the last step yielded, taken once.
        std::shared_ptr<detail::TaskStateBase> TakeWait() { return std::move(m_wait); }
        Routine TakeNested() { return Routine(std::exchange(m_nested, nullptr)); }
        bool HasNested() const { return static_cast<bool>(m_nested); }
        std::exception_ptr Error() const { return m_error; }

    private:
        friend class YieldAwaiter;

        YieldAwaiter Wait(std::shared_ptr<detail::TaskStateBase> state);

        std::shared_ptr<detail::TaskStateBase> m_wait;
        std::shared_ptr<detail::TaskStateBase> m_waited;  // the last wait, checked on resume
        Handle m_nested;                                  // owned until taken
        std::exception_ptr m_error;
    };

    Routine() = default;
    ~Routine() { Reset(); }
    Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            m_handle = std::exchange(other.m_handle, nullptr);
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;

    // False for a default or moved-from Routine.
    bool IsValid() const { return static_cast<bool>(m_handle); }

    // For the runner. Runs one step (up to the next co_yield or the end).
    void Resume() { m_handle.resume(); }
    bool Done() const { return m_handle.done(); }
    promise_type& Promise() const { return m_handle.promise(); }

private:
    explicit Routine(Handle handle) : m_handle(handle) {}
    void Reset() {
        if (m_handle)
            m_handle.destroy();
        m_handle = nullptr;
    }

    Handle m_handle;
};

}  // namespace engine
