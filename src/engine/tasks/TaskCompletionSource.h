#pragma once

#include <exception>
#include <memory>
#include <utility>

#include "engine/tasks/Task.h"

namespace engine {

// A task completed by hand: Task() hands out the task, and the first of
// TrySetResult, TrySetException or TrySetCanceled completes it, resuming its
// awaiters inline before the call returns. Later sets return false and are
// ignored. Awaiting a cancelled source throws OperationCanceled.
//
// Copies share one task (pass a copy into a callback). A source dropped
// without being set leaves its task pending for ever. Main thread only.
template <typename T>
class TaskCompletionSource {
public:
    TaskCompletionSource() : m_state(std::make_shared<detail::TaskState<T>>()) {}

    engine::Task<T> Task() const { return engine::Task<T>(m_state); }

    template <typename U = T>
    bool TrySetResult(U&& value) const {
        auto state = m_state;  // an awaiter may destroy this source
        return state->TrySetResult(std::forward<U>(value));
    }
    // Fails the task with error; an OperationCanceled error cancels it.
    bool TrySetException(std::exception_ptr error) const {
        auto state = m_state;
        return state->TryFault(std::move(error));
    }
    bool TrySetCanceled() const {
        auto state = m_state;
        return state->TryCancel();
    }

private:
    std::shared_ptr<detail::TaskState<T>> m_state;
};

template <>
class TaskCompletionSource<void> {
public:
    TaskCompletionSource() : m_state(std::make_shared<detail::TaskState<void>>()) {}

    engine::Task<void> Task() const { return engine::Task<void>(m_state); }

    bool TrySetResult() const {
        auto state = m_state;
        return state->TrySetResult();
    }
    bool TrySetException(std::exception_ptr error) const {
        auto state = m_state;
        return state->TryFault(std::move(error));
    }
    bool TrySetCanceled() const {
        auto state = m_state;
        return state->TryCancel();
    }

private:
    std::shared_ptr<detail::TaskState<void>> m_state;
};

}  // namespace engine
