/*
 * Drives the shared state that tokens also hold, so cancellation can outlive this object. Timers
 * go to the current world's TaskScheduler, and linked sources are built from callbacks registered
 * on the input tokens.
 */
#include "engine/tasks/CancellationTokenSource.h"

#include "engine/core/World.h"
#include "engine/tasks/CancellationState.h"
#include "engine/tasks/TaskScheduler.h"

namespace engine {

CancellationTokenSource::CancellationTokenSource()
    : m_state(std::make_shared<detail::CancellationState>()) {}

void CancellationTokenSource::Cancel() {
    if (!m_state)
        return;
    auto keep = m_state;  // a callback may destroy this source
    keep->Cancel();
}

bool CancellationTokenSource::IsCancellationRequested() const {
    return m_state && m_state->IsCancelled();
}

void CancellationTokenSource::CancelAfter(Duration d, TimeSource source) {
    if (!m_state || m_state->IsCancelled() || m_state->IsDisposed())
        return;
    // Taking a new generation makes any timer started earlier stale.
    uint64_t generation = m_state->NextTimerGeneration();
    World::Current().System<TaskScheduler>().AddCancelTimer(m_state, generation, d, source);
}

void CancellationTokenSource::Dispose() {
    if (m_state)
        m_state->Dispose();
}

CancellationTokenSource CancellationTokenSource::CreateLinked(
    const std::vector<CancellationToken>& tokens) {
    CancellationTokenSource linked;
    // The callback lives in the input token's state, so a strong pointer there would keep the
    // linked state alive as long as that input.
    std::weak_ptr<detail::CancellationState> weak = linked.m_state;
    for (const CancellationToken& token : tokens) {
        // Registering on an already cancelled token cancels the linked state at once, so the
        // remaining tokens need no link.
        if (linked.m_state->IsCancelled())
            break;
        if (!token.CanBeCanceled())
            continue;
        auto registration = token.Register([weak] {
            if (auto state = weak.lock())
                state->Cancel();
        });
        linked.m_state->AddLink(std::move(registration));
    }
    return linked;
}

}  // namespace engine
