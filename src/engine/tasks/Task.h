#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "engine/tasks/PromiseBase.h"
#include "engine/tasks/TaskState.h"

namespace engine {

template <typename T>
class Task;

namespace detail {

// What `co_await task` creates. It holds the task's state while suspended, so
// the state outlives every coroutine waiting on it; when the waiting frame is
// destroyed instead of resumed, Detach takes it off the waiter list.
template <typename T>
class TaskAwaiter final : public PromiseBase::PendingWait {
public:
    explicit TaskAwaiter(std::shared_ptr<TaskState<T>> state) : m_state(std::move(state)) {}
    ~TaskAwaiter() { Detach(); }
    TaskAwaiter(const TaskAwaiter&) = delete;
    TaskAwaiter& operator=(const TaskAwaiter&) = delete;

    bool await_ready() const noexcept { return !m_state || m_state->Completed(); }

    template <typename P>
    bool await_suspend(std::coroutine_handle<P> handle) {
        if constexpr (std::is_base_of_v<PromiseBase, P>) {
            if (handle.promise().IsAbandoned()) {
                // The owner is gone: the frame ends here, never resumed. Nothing
                // of this awaiter (part of the frame) is touched afterwards.
                handle.destroy();
                return true;
            }
        }
        m_id = m_state->AddWaiter(handle);
        if constexpr (std::is_base_of_v<PromiseBase, P>) {
            m_promise = &handle.promise();
            m_promise->SetPendingWait(this);
        }
        return true;
    }

    T await_resume() {
        m_id = 0;
        if (m_promise) {
            m_promise->SetPendingWait(nullptr);
            m_promise = nullptr;
        }
        if (!m_state) {
            if constexpr (std::is_void_v<T>)
                return;
            else
                return T{};
        }
        m_state->MarkObserved();
        if (m_state->Status() != TaskStatus::Succeeded)
            std::rethrow_exception(m_state->Exception());
        if constexpr (!std::is_void_v<T>)
            return m_state->Value();
    }

    void Detach() noexcept override {
        if (m_id != 0) {
            m_state->RemoveWaiter(m_id);
            m_id = 0;
        }
        if (m_promise) {
            m_promise->SetPendingWait(nullptr);
            m_promise = nullptr;
        }
    }

private:
    std::shared_ptr<TaskState<T>> m_state;
    PromiseBase* m_promise = nullptr;
    uint64_t m_id = 0;
};

// Final suspension: the frame is destroyed first (its parameters and promise
// go), then the state completes and resumes the awaiters inline. The state is
// kept alive by a local, so its last reference may go right after.
struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    template <typename P>
    void await_suspend(std::coroutine_handle<P> handle) noexcept {
        auto state = std::move(handle.promise().m_state);
        state->SetFrame(nullptr);
        handle.destroy();
        state->CompleteStored();
    }
    void await_resume() const noexcept {}
};

template <typename T>
class TaskPromiseCommon : public PromiseBase {
public:
    TaskPromiseCommon() : m_state(std::make_shared<TaskState<T>>()) { m_state->SetFrame(this); }
    ~TaskPromiseCommon() {
        if (m_state)
            m_state->SetFrame(nullptr);
    }

    Task<T> get_return_object() { return Task<T>(m_state); }
    // Hot: the body runs at once, up to its first suspension.
    std::suspend_never initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void unhandled_exception() noexcept { m_state->StoreException(std::current_exception()); }

    std::shared_ptr<TaskState<T>> m_state;
};

template <typename T>
class TaskPromise final : public TaskPromiseCommon<T> {
public:
    TaskPromise() { this->SetHandle(std::coroutine_handle<TaskPromise>::from_promise(*this)); }
    template <typename U>
    requires std::is_convertible_v<U&&, T>
    void return_value(U&& value) { this->m_state->StoreValue(std::forward<U>(value)); }
};

template <>
class TaskPromise<void> final : public TaskPromiseCommon<void> {
public:
    TaskPromise() { SetHandle(std::coroutine_handle<TaskPromise>::from_promise(*this)); }
    void return_void() const noexcept {}
};

}  // namespace detail

// The result of an asynchronous operation: a C++20 coroutine returning Task<T>
// (`co_await`/`co_return` inside), or a task made by the engine's waits,
// combinators and completion sources.
//
// Tasks are hot: calling the coroutine runs its body at once, up to its first
// suspension. A Task is a shared handle: copies refer to the same operation,
// and any number of coroutines may await it. When it completes, the awaiting
// coroutines resume inline, in the order they began to wait, before the
// completing call (TrySetResult, a wait's frame phase, ...) returns.
// Awaiting a completed task does not suspend. Each awaiter gets its own copy
// of the value (T must be copyable); Result() reads it in place.
//
// A default-constructed Task has completed successfully with T{} (see
// CompletedTask). Not thread-safe: tasks live on the main thread.
//
// A task that fails and is never awaited, read or forgotten is logged as
// "Unobserved task exception in : {what}" when its last handle goes away;
// start fire-and-forget work through Forget to give it a name.
template <typename T>
class [[nodiscard]] Task {
public:
    using promise_type = detail::TaskPromise<T>;
    using ValueType = T;

    Task() = default;
    explicit Task(std::shared_ptr<detail::TaskState<T>> state) : m_state(std::move(state)) {}

    // A task that has already completed with value.
    static Task FromResult(T value) {
        auto state = std::make_shared<detail::TaskState<T>>();
        state->TrySetResult(std::move(value));
        return Task(std::move(state));
    }

    // True once the task succeeded, failed or was cancelled.
    bool Completed() const { return !m_state || m_state->Completed(); }
    // True when it ended by an exception other than OperationCanceled.
    bool IsFaulted() const { return m_state && m_state->Status() == detail::TaskStatus::Faulted; }
    // True when it ended by OperationCanceled.
    bool IsCanceled() const { return m_state && m_state->Status() == detail::TaskStatus::Canceled; }

    // The value of a task that succeeded. Rethrows the exception of a failed
    // or cancelled task; throws std::logic_error when it has not completed.
    const T& Result() const {
        if (!m_state) {
            if constexpr (std::is_default_constructible_v<T>) {
                static const T defaultValue{};
                return defaultValue;
            } else {
                throw std::logic_error("Task::Result() of an empty task");
            }
        }
        if (!m_state->Completed())
            throw std::logic_error("Task::Result() before completion");
        if (m_state->Status() != detail::TaskStatus::Succeeded)
            std::rethrow_exception(m_state->Exception());
        return m_state->Value();
    }

    // The exception of a failed or cancelled task (OperationCanceled for a
    // cancelled one); null while pending or after success.
    std::exception_ptr GetException() const { return m_state ? m_state->Exception() : nullptr; }

    detail::TaskAwaiter<T> operator co_await() const { return detail::TaskAwaiter<T>(m_state); }

    // Engine internals (combinators, owned tasks): the shared state, or null
    // for a default-constructed task.
    const std::shared_ptr<detail::TaskState<T>>& State() const { return m_state; }

private:
    std::shared_ptr<detail::TaskState<T>> m_state;
};

// Task<void>: the same without a value.
template <>
class [[nodiscard]] Task<void> {
public:
    using promise_type = detail::TaskPromise<void>;
    using ValueType = void;

    Task() = default;
    explicit Task(std::shared_ptr<detail::TaskState<void>> state) : m_state(std::move(state)) {}

    bool Completed() const { return !m_state || m_state->Completed(); }
    bool IsFaulted() const { return m_state && m_state->Status() == detail::TaskStatus::Faulted; }
    bool IsCanceled() const { return m_state && m_state->Status() == detail::TaskStatus::Canceled; }

    // Returns when the task succeeded; rethrows its exception when it failed
    // or was cancelled; throws std::logic_error when it has not completed.
    void Result() const {
        if (!m_state)
            return;
        if (!m_state->Completed())
            throw std::logic_error("Task::Result() before completion");
        if (m_state->Status() != detail::TaskStatus::Succeeded)
            std::rethrow_exception(m_state->Exception());
    }

    std::exception_ptr GetException() const { return m_state ? m_state->Exception() : nullptr; }

    detail::TaskAwaiter<void> operator co_await() const {
        return detail::TaskAwaiter<void>(m_state);
    }

    const std::shared_ptr<detail::TaskState<void>>& State() const { return m_state; }

private:
    std::shared_ptr<detail::TaskState<void>> m_state;
};

// The already completed Task<void>: the default value of a task.
inline Task<void> CompletedTask() {
    return Task<void>();
}

namespace detail {

// The task's state, or a new completed one for a default-constructed task, so
// that combinators can treat every task alike.
template <typename T>
std::shared_ptr<TaskState<T>> EnsureState(const Task<T>& task) {
    if (task.State())
        return task.State();
    auto state = std::make_shared<TaskState<T>>();
    if constexpr (std::is_void_v<T>)
        state->TrySetResult();
    else
        state->TrySetResult(T{});
    return state;
}

}  // namespace detail

}  // namespace engine
