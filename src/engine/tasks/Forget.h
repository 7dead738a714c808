#pragma once

#include <string_view>

#include "engine/tasks/Task.h"

namespace engine {

// Marks a task as fire-and-forget; it starts nothing new (tasks are hot). If
// the task fails, now or later, one line is logged when it does:
// "Unobserved task exception in {name}: {what}", at Error, or at Debug when it
// was cancelled (OperationCanceled), since a cancellation ends a flow quietly.
template <typename T>
void Forget(const Task<T>& task, std::string_view name = "") {
    if (task.State())
        task.State()->Forget(name);
}

}  // namespace engine
