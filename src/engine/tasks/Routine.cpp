/*
 * Turns each yielded instruction into either a task state to wait for or a nested routine, stored
 * in the promise for the runner to take.
 */
#include "engine/tasks/Routine.h"

#include "engine/core/Duration.h"
#include "engine/tasks/Waits.h"

namespace engine {

void Routine::YieldAwaiter::await_resume() const {
    // Empty after a nested routine, which leaves no wait to check.
    std::shared_ptr<detail::TaskStateBase> waited = std::move(m_promise->m_waited);
    if (!waited || !waited->Completed())
        return;
    waited->MarkObserved();
    if (waited->Status() != detail::TaskStatus::Succeeded)
        std::rethrow_exception(waited->Exception());
}

Routine::YieldAwaiter Routine::promise_type::Wait(std::shared_ptr<detail::TaskStateBase> state) {
    // Two references are kept: the runner takes m_wait, while m_waited stays so that a failure can
    // be rethrown on resume.
    m_waited = state;
    m_wait = std::move(state);
    return YieldAwaiter(*this);
}

Routine::YieldAwaiter Routine::promise_type::yield_value(WaitNextFrame) {
    return Wait(NextFrame().State());
}

Routine::YieldAwaiter Routine::promise_type::yield_value(WaitSeconds wait) {
    return Wait(Delay(Seconds(wait.seconds)).State());
}

Routine::YieldAwaiter Routine::promise_type::yield_value(WaitSecondsRealtime wait) {
    return Wait(Delay(Seconds(wait.seconds), {}, TimeSource::Realtime).State());
}

Routine::YieldAwaiter Routine::promise_type::yield_value(Routine nested) {
    if (m_nested)
        m_nested.destroy();
    // Taking the handle leaves the parameter empty, so its destructor does not destroy the frame.
    m_nested = std::exchange(nested.m_handle, nullptr);
    return YieldAwaiter(*this);
}

}  // namespace engine
