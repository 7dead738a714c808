#pragma once

#include <memory>
#include <type_traits>

#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/OnCancel.h"
#include "engine/tasks/Task.h"

namespace engine {

namespace detail {

template <typename T>
void CompleteWithDefault(TaskState<T>& state, OnCancel onCancel) {
    if (onCancel == OnCancel::Throw)
        state.TryCancel();
    else if constexpr (std::is_void_v<T>)
        state.TrySetResult();
    else
        state.TrySetResult(T{});
}

// Copies the outcome of done into output.
template <typename T>
void Forward(TaskStateBase& done, TaskState<T>& output) {
    done.MarkObserved();
    if (done.Status() != TaskStatus::Succeeded)
        output.TryFault(done.Exception());
    else if constexpr (std::is_void_v<T>)
        output.TrySetResult();
    else
        output.TrySetResult(static_cast<TaskState<T>&>(done).Value());
}

template <typename T>
struct WithCancellationCore {
    std::shared_ptr<TaskState<T>> output;
    CancellationTokenRegistration registration;
    OnCancel onCancel = OnCancel::Return;

    void Finished(TaskStateBase& done) {
        registration.Dispose();
        if (output->Completed())
            return;  // the wait already ended at the token
        Forward<T>(done, *output);
    }
    void Cancelled() {
        registration.Dispose();
        CompleteWithDefault(*output, onCancel);
    }
};

}  // namespace detail

// A wait on task that also ends when token is cancelled: in Return mode with
// T{} (null, false, 0), in Throw mode with OperationCanceled. The work behind
// task goes on untouched; if it fails after the wait ended, that failure is
// unobserved (logged when the task goes away). Otherwise the returned task
// ends as task does.
template <typename T>
Task<T> WithCancellation(const Task<T>& task, const CancellationToken& token,
                         OnCancel onCancel = OnCancel::Return) {
    auto input = detail::EnsureState(task);
    auto output = std::make_shared<detail::TaskState<T>>();
    if (token.IsCancellationRequested()) {
        detail::CompleteWithDefault(*output, onCancel);
        return Task<T>(output);
    }
    if (input->Completed() || !token.CanBeCanceled())
        return Task<T>(input);
    auto core = std::make_shared<detail::WithCancellationCore<T>>();
    core->output = output;
    core->onCancel = onCancel;
    // The token keeps the wait alive too: it must end at the token even when
    // the work behind task is abandoned.
    core->registration = token.Register([core] { core->Cancelled(); });
    input->AddCallback([core](detail::TaskStateBase& done) { core->Finished(done); });
    return Task<T>(output);
}

}  // namespace engine
