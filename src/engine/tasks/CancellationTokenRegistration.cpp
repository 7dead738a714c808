/*
 * Ties a callback's place in the shared state to this object's lifetime, with id 0 meaning that
 * nothing is registered.
 */
#include "engine/tasks/CancellationTokenRegistration.h"

#include "engine/tasks/CancellationState.h"

namespace engine {

CancellationTokenRegistration::CancellationTokenRegistration(
    CancellationTokenRegistration&& other) noexcept
    : m_state(std::move(other.m_state)), m_id(other.m_id) {
    other.m_id = 0;
    other.m_state.reset();
}

CancellationTokenRegistration& CancellationTokenRegistration::operator=(
    CancellationTokenRegistration&& other) noexcept {
    if (this != &other) {
        // The callback held so far must be unregistered first, or it would stay in its state with
        // no owner to remove it.
        Dispose();
        m_state = std::move(other.m_state);
        m_id = other.m_id;
        other.m_id = 0;
        other.m_state.reset();
    }
    return *this;
}

void CancellationTokenRegistration::Dispose() noexcept {
    if (m_id != 0) {
        if (auto state = m_state.lock())
            state->Remove(m_id);
    }
    m_id = 0;
    m_state.reset();
}

bool CancellationTokenRegistration::Active() const {
    if (m_id == 0)
        return false;
    auto state = m_state.lock();
    // Cancel takes a callback out before running it, so this is already false inside the callback.
    return state && state->Contains(m_id);
}

}  // namespace engine
