#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::detail {

class PromiseBase;

enum class TaskStatus { Pending, Succeeded, Faulted, Canceled };

// True when error holds an OperationCanceled (or a type derived from it).
bool IsCancellation(const std::exception_ptr& error);

// The shared, reference-counted state behind every Task<T>: its outcome, the
// list of waiters to resume on completion, and whether anyone observed a
// failure. Task handles, awaiters, the running coroutine frame, completion
// sources, scheduler waits and combinators each hold a std::shared_ptr to it;
// waiters (suspended coroutines) are not owned by it. Main thread only.
//
// Completion resumes the waiters inline, in the order they were added, before
// the completing call returns. A waiter removed before its turn is skipped.
class TaskStateBase {
public:
    using Callback = std::function<void(TaskStateBase&)>;

    TaskStateBase() = default;
    // Logs a failure that nobody awaited, read or forgot ("unobserved").
    virtual ~TaskStateBase();
    TaskStateBase(const TaskStateBase&) = delete;
    TaskStateBase& operator=(const TaskStateBase&) = delete;

    TaskStatus Status() const { return m_status; }
    bool Completed() const { return m_status != TaskStatus::Pending; }
    // The exception of a faulted or cancelled task; null otherwise. Reading it
    // counts as observing the failure.
    std::exception_ptr Exception() {
        m_observed = true;
        return m_exception;
    }

    // Someone took the outcome (an awaiter resumed, a combinator consumed it),
    // so a failure is not reported as unobserved.
    void MarkObserved() { m_observed = true; }

    // Forget: a failure is logged when it happens (at once if it already did),
    // at Error, or at Debug for a cancellation. Logged once.
    void Forget(std::string_view name);

    // Adds a suspended coroutine to resume on completion; the state must be
    // pending. Returns the id for RemoveWaiter.
    uint64_t AddWaiter(std::coroutine_handle<> handle);
    // Adds a callback run on completion with this state; runs it at once when
    // the state has already completed (and returns 0).
    uint64_t AddCallback(Callback callback);
    // Removes a waiter that has not run yet; unknown ids are ignored.
    void RemoveWaiter(uint64_t id);
    bool HasWaiters() const;

    // Completes with error (Canceled for an OperationCanceled, else Faulted)
    // and resumes the waiters. False, and nothing changes, when already done.
    bool TryFault(std::exception_ptr error);
    bool TryCancel();

    // The coroutine frame producing this state while it runs, else null. Lets
    // the owner of a task reach its frame to stop it.
    PromiseBase* Frame() const { return m_frame; }
    void SetFrame(PromiseBase* frame) { m_frame = frame; }

    // For the coroutine promise: the body ended by an exception.
    void StoreException(std::exception_ptr error) { m_exception = std::move(error); }
    // For the coroutine promise: completes with what the body stored.
    void CompleteStored();

protected:
    void Complete(TaskStatus status);

private:
    struct Waiter {
        uint64_t id = 0;
        std::coroutine_handle<> handle;
        Callback callback;
    };

    void RunWaiters();
    void LogFailure();

    TaskStatus m_status = TaskStatus::Pending;
    std::exception_ptr m_exception;
    bool m_observed = false;
    bool m_forgotten = false;
    bool m_logged = false;
    std::string m_name;
    std::vector<Waiter> m_waiters;
    uint64_t m_nextWaiterId = 1;
    PromiseBase* m_frame = nullptr;
};

// The state of a Task<T> with its value.
template <typename T>
class TaskState : public TaskStateBase {
public:
    // Completes with value; false when already completed.
    template <typename U>
    bool TrySetResult(U&& value) {
        if (Completed())
            return false;
        m_value.emplace(std::forward<U>(value));
        Complete(TaskStatus::Succeeded);
        return true;
    }
    // For the coroutine promise: stores the co_return value.
    template <typename U>
    void StoreValue(U&& value) {
        m_value.emplace(std::forward<U>(value));
    }
    // The value; only valid once Status() is Succeeded.
    const T& Value() const { return *m_value; }

private:
    std::optional<T> m_value;
};

template <>
class TaskState<void> : public TaskStateBase {
public:
    bool TrySetResult() {
        if (Completed())
            return false;
        Complete(TaskStatus::Succeeded);
        return true;
    }
};

}  // namespace engine::detail
