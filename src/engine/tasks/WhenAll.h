#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "engine/tasks/Task.h"

namespace engine {

namespace detail {

template <typename T>
struct WhenAllCore {
    std::shared_ptr<TaskState<std::vector<T>>> output;
    std::vector<std::optional<T>> results;
    std::size_t remaining = 0;

    void Arrive(std::size_t index, TaskStateBase& done) {
        // Once the joint wait has ended, a late outcome is nobody's: a failure
        // stays unobserved and is reported when its task goes away.
        if (output->Completed())
            return;
        done.MarkObserved();
        if (done.Status() != TaskStatus::Succeeded) {
            output->TryFault(done.Exception());
            return;
        }
        results[index].emplace(static_cast<TaskState<T>&>(done).Value());
        if (--remaining > 0)
            return;
        std::vector<T> values;
        values.reserve(results.size());
        for (auto& r : results)
            values.push_back(std::move(*r));
        output->TrySetResult(std::move(values));
    }
};

struct WhenAllVoidCore {
    std::shared_ptr<TaskState<void>> output;
    std::size_t remaining = 0;

    void Arrive(TaskStateBase& done) {
        if (output->Completed())
            return;
        done.MarkObserved();
        if (done.Status() != TaskStatus::Succeeded) {
            output->TryFault(done.Exception());
            return;
        }
        if (--remaining == 0)
            output->TrySetResult();
    }
};

}  // namespace detail

// Completes when every task has succeeded, with their results in argument
// order. Fails at once, with its exception, as soon as one task fails or is
// cancelled; the other tasks keep running, and a later failure among them is
// logged as unobserved (once) when its task goes away. An empty list completes
// at once.
template <typename T>
Task<std::vector<T>> WhenAll(const std::vector<Task<T>>& tasks) {
    auto output = std::make_shared<detail::TaskState<std::vector<T>>>();
    if (tasks.empty()) {
        output->TrySetResult(std::vector<T>{});
        return Task<std::vector<T>>(output);
    }
    auto core = std::make_shared<detail::WhenAllCore<T>>();
    core->output = output;
    core->results.resize(tasks.size());
    core->remaining = tasks.size();
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        detail::EnsureState(tasks[i])->AddCallback(
            [core, i](detail::TaskStateBase& done) { core->Arrive(i, done); });
    }
    return Task<std::vector<T>>(output);
}

// The same for tasks without results: completes when all succeeded.
inline Task<void> WhenAll(const std::vector<Task<void>>& tasks) {
    auto output = std::make_shared<detail::TaskState<void>>();
    if (tasks.empty()) {
        output->TrySetResult();
        return Task<void>(output);
    }
    auto core = std::make_shared<detail::WhenAllVoidCore>();
    core->output = output;
    core->remaining = tasks.size();
    for (const Task<void>& task : tasks) {
        detail::EnsureState(task)->AddCallback(
            [core](detail::TaskStateBase& done) { core->Arrive(done); });
    }
    return Task<void>(output);
}

// WhenAll(a, b, ...) of tasks of one type.
template <typename T, typename... Rest>
requires(std::same_as<Rest, Task<T>>&&...) auto WhenAll(const Task<T>& first, const Rest&... rest) {
    return WhenAll(std::vector<Task<T>>{first, rest...});
}

}  // namespace engine
