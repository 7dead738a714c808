/*
 * Takes a task from pending to one final status and tells those waiting for it. TryFault,
 * TryCancel and CompleteStored all end in Complete, which sets the status, logs a forgotten
 * failure and then runs the waiters. A failure that was neither observed nor forgotten is logged
 * by the destructor instead.
 */
#include "engine/tasks/TaskState.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/events/ExceptionText.h"
#include "engine/tasks/OperationCanceled.h"

namespace engine::detail {

// An exception_ptr does not reveal its type, so the error is rethrown and caught here. Null counts
// as no cancellation.
bool IsCancellation(const std::exception_ptr& error) {
    if (!error)
        return false;
    try {
        std::rethrow_exception(error);
    } catch (const OperationCanceled&) {
        return true;
    } catch (...) {
        return false;
    }
}

TaskStateBase::~TaskStateBase() {
    if (!Completed() || m_status == TaskStatus::Succeeded)
        return;
    if (m_observed || m_forgotten)
        return;
    try {
        LogFailure();
    } catch (...) {
        // A failing log sink must not turn a destructor into a terminate.
    }
}

void TaskStateBase::Forget(std::string_view name) {
    m_forgotten = true;
    m_observed = true;
    m_name = std::string(name);
    if (Completed() && m_status != TaskStatus::Succeeded)
        LogFailure();
}

void TaskStateBase::LogFailure() {
    if (m_logged)
        return;
    m_logged = true;
    std::string line = "Unobserved task exception in " + m_name + ": " + ExceptionWhat(m_exception);
    if (m_status == TaskStatus::Canceled)
        Log::Debug(line);
    else
        Log::Error(line);
}

// Completion is not checked here: once RunWaiters has finished, nothing goes through the list
// again, so a handle added later would stay suspended.
uint64_t TaskStateBase::AddWaiter(std::coroutine_handle<> handle) {
    uint64_t id = m_nextWaiterId++;
    m_waiters.push_back(Waiter{id, handle, nullptr});
    return id;
}

uint64_t TaskStateBase::AddCallback(Callback callback) {
    if (Completed()) {
        // Run directly, so an exception from the callback reaches the caller here, whereas
        // RunWaiters catches and logs it.
        callback(*this);
        return 0;
    }
    uint64_t id = m_nextWaiterId++;
    m_waiters.push_back(Waiter{id, nullptr, std::move(callback)});
    return id;
}

void TaskStateBase::RemoveWaiter(uint64_t id) {
    if (id == 0)
        return;
    auto it = std::find_if(m_waiters.begin(), m_waiters.end(),
                           [id](const Waiter& w) { return w.id == id; });
    if (it == m_waiters.end())
        return;
    // The slot is blanked, not erased, because RunWaiters may be walking the list by index. If
    // waiter 1 of three removes waiter 3 while running, slot 3 stays with id 0 and is skipped.
    it->id = 0;
    it->handle = nullptr;
    it->callback = nullptr;
}

bool TaskStateBase::HasWaiters() const {
    return std::any_of(m_waiters.begin(), m_waiters.end(),
                       [](const Waiter& w) { return w.id != 0; });
}

bool TaskStateBase::TryFault(std::exception_ptr error) {
    if (Completed())
        return false;
    // Stored before Complete, as the waiters it resumes may read the exception at once.
    m_exception = std::move(error);
    Complete(IsCancellation(m_exception) ? TaskStatus::Canceled : TaskStatus::Faulted);
    return true;
}

bool TaskStateBase::TryCancel() {
    return TryFault(std::make_exception_ptr(OperationCanceled()));
}

void TaskStateBase::CompleteStored() {
    if (Completed())
        return;
    if (!m_exception)
        Complete(TaskStatus::Succeeded);
    else
        Complete(IsCancellation(m_exception) ? TaskStatus::Canceled : TaskStatus::Faulted);
}

// The status is set first so that resumed code sees a completed task. The caller must hold a
// reference throughout: a waiter may drop others, and the list is still used afterwards.
void TaskStateBase::Complete(TaskStatus status) {
    m_status = status;
    if (m_forgotten && status != TaskStatus::Succeeded)
        LogFailure();
    RunWaiters();
}

void TaskStateBase::RunWaiters() {
    // No waiter can be added once completed, so indexes stay valid; a waiter
    // removed by an earlier one reads id 0 and is skipped.
    for (size_t i = 0; i < m_waiters.size(); ++i) {
        // Moved out before it runs, so a waiter that removes itself finds no matching id and its
        // callback is not destroyed while executing.
        Waiter waiter = std::move(m_waiters[i]);
        m_waiters[i] = Waiter{};
        if (waiter.id == 0)
            continue;
        try {
            if (waiter.handle)
                waiter.handle.resume();
            else
                waiter.callback(*this);
        } catch (...) {
            Log::Error("Exception in task continuation: " +
                       ExceptionWhat(std::current_exception()));
        }
    }
    m_waiters.clear();
}

}  // namespace engine::detail
