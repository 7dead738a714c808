#pragma once

#include <memory>
#include <optional>
#include <type_traits>

#include "engine/core/Duration.h"
#include "engine/tasks/CancellationTokenSource.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/Waits.h"

namespace engine {

namespace detail {

template <typename R>
struct WithTimeoutCore {
    std::shared_ptr<TaskState<R>> output;
    CancellationTokenSource timer;  // stops the time-out delay once task ended
};

}  // namespace detail

// A wait on task that gives up after timeout, counted by source like Delay:
// the result is the task's value, or nullopt when the time-out came first.
// The work behind task goes on. A failure of task before the time-out ends
// the wait with that exception. Duration::max() never times out.
template <typename T>
requires(!std::is_void_v<T>) Task<std::optional<T>> WithTimeout(
    const Task<T>& task, Duration timeout, TimeSource source = TimeSource::Scaled) {
    auto input = detail::EnsureState(task);
    auto output = std::make_shared<detail::TaskState<std::optional<T>>>();
    auto core = std::make_shared<detail::WithTimeoutCore<std::optional<T>>>();
    core->output = output;
    input->AddCallback([core](detail::TaskStateBase& done) {
        if (core->output->Completed())
            return;
        done.MarkObserved();
        if (done.Status() != detail::TaskStatus::Succeeded)
            core->output->TryFault(done.Exception());
        else
            core->output->TrySetResult(
                std::optional<T>(static_cast<detail::TaskState<T>&>(done).Value()));
        core->timer.Cancel();
    });
    if (!output->Completed() && timeout != Duration::max()) {
        Delay(timeout, core->timer.Token(), source)
            .State()
            ->AddCallback(
                [core](detail::TaskStateBase&) { core->output->TrySetResult(std::nullopt); });
    }
    return Task<std::optional<T>>(output);
}

// For a task without a result: true when it completed in time, false when the
// time-out came first.
inline Task<bool> WithTimeout(const Task<void>& task, Duration timeout,
                              TimeSource source = TimeSource::Scaled) {
    auto input = detail::EnsureState(task);
    auto output = std::make_shared<detail::TaskState<bool>>();
    auto core = std::make_shared<detail::WithTimeoutCore<bool>>();
    core->output = output;
    input->AddCallback([core](detail::TaskStateBase& done) {
        if (core->output->Completed())
            return;
        done.MarkObserved();
        if (done.Status() != detail::TaskStatus::Succeeded)
            core->output->TryFault(done.Exception());
        else
            core->output->TrySetResult(true);
        core->timer.Cancel();
    });
    if (!output->Completed() && timeout != Duration::max()) {
        Delay(timeout, core->timer.Token(), source)
            .State()
            ->AddCallback([core](detail::TaskStateBase&) { core->output->TrySetResult(false); });
    }
    return Task<bool>(output);
}

}  // namespace engine
