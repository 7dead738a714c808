/*
 * Forwards to the shared state; a token without one is never cancelled.
 */
#include "engine/tasks/CancellationToken.h"

#include "engine/tasks/CancellationState.h"

namespace engine {

bool CancellationToken::IsCancellationRequested() const {
    return m_state && m_state->IsCancelled();
}

CancellationTokenRegistration CancellationToken::Register(std::function<void()> callback) const {
    if (!m_state)
        return {};
    uint64_t id = m_state->Add(std::move(callback));
    // Id 0 means nothing was stored: the callback already ran, or the state is disposed.
    if (id == 0)
        return {};
    return CancellationTokenRegistration(m_state, id);
}

}  // namespace engine
