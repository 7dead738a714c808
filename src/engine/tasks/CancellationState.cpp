#include "engine/tasks/CancellationState.h"

#include "engine/core/Log.h"
#include "engine/events/ExceptionText.h"
#include "engine/tasks/TaskState.h"

namespace engine::detail {

uint64_t CancellationState::Add(std::function<void()> callback) {
    if (m_cancelled) {
        callback();
        return 0;
    }
    if (m_disposed)
        return 0;
    uint64_t id = m_nextId++;
    m_callbacks.emplace(id, std::move(callback));
    return id;
}

void CancellationState::Remove(uint64_t id) {
    m_callbacks.erase(id);
}

void CancellationState::Cancel() {
    if (m_cancelled || m_disposed)
        return;
    m_cancelled = true;
    // Parents need not call us any more; their callbacks may be running right
    // now, which is safe because a running callback was taken out of its map.
    auto links = std::move(m_links);
    m_links.clear();
    links.clear();
    // Take each callback out before it runs: it may unregister others (they
    // are then skipped) or destroy its own registration.
    while (!m_callbacks.empty()) {
        auto it = m_callbacks.begin();
        std::function<void()> callback = std::move(it->second);
        m_callbacks.erase(it);
        try {
            callback();
        } catch (...) {
            Log::Error("Exception in cancellation callback: " +
                       ExceptionWhat(std::current_exception()));
        }
    }
}

void CancellationState::Dispose() {
    if (m_disposed)
        return;
    m_disposed = true;
    ++m_timerGeneration;
    auto callbacks = std::move(m_callbacks);
    m_callbacks.clear();
    auto links = std::move(m_links);
    m_links.clear();
}

}  // namespace engine::detail
