#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/tasks/Task.h"

namespace engine {

namespace detail {

struct WhenAnyCore {
    std::shared_ptr<TaskState<std::size_t>> output;

    void Arrive(std::size_t index, TaskStateBase& done) {
        if (output->Completed())
            return;
        done.MarkObserved();
        if (done.Status() != TaskStatus::Succeeded)
            output->TryFault(done.Exception());
        else
            output->TrySetResult(index);
    }
};

inline Task<std::size_t> WhenAnyOf(const std::vector<std::shared_ptr<TaskStateBase>>& states) {
    auto output = std::make_shared<TaskState<std::size_t>>();
    if (states.empty()) {
        output->TryFault(std::make_exception_ptr(std::invalid_argument("WhenAny of no tasks")));
        return Task<std::size_t>(output);
    }
    auto core = std::make_shared<WhenAnyCore>();
    core->output = output;
    for (std::size_t i = 0; i < states.size() && !output->Completed(); ++i)
        states[i]->AddCallback([core, i](TaskStateBase& done) { core->Arrive(i, done); });
    return Task<std::size_t>(output);
}

}  // namespace detail

// The index of the first task to finish (the lowest index among tasks that
// had already finished). When that task failed or was cancelled, WhenAny
// fails with its exception. The other tasks keep running; their outcomes are
// not observed by WhenAny. WhenAny of no tasks fails with std::invalid_argument.
template <typename T>
Task<std::size_t> WhenAny(const std::vector<Task<T>>& tasks) {
    std::vector<std::shared_ptr<detail::TaskStateBase>> states;
    states.reserve(tasks.size());
    for (const Task<T>& task : tasks)
        states.push_back(detail::EnsureState(task));
    return detail::WhenAnyOf(states);
}

// WhenAny(a, b, ...) of tasks of any types, e.g. a load against a Delay.
template <typename... Ts>
Task<std::size_t> WhenAny(const Task<Ts>&... tasks) {
    return detail::WhenAnyOf(
        std::vector<std::shared_ptr<detail::TaskStateBase>>{detail::EnsureState(tasks)...});
}

}  // namespace engine
