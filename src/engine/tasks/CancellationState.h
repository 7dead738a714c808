#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "engine/tasks/CancellationTokenRegistration.h"

namespace engine::detail {

// The shared state of one CancellationTokenSource and its tokens: the
// cancelled flag and the registered callbacks. Held by the source and every
// token; timers hold it weakly. Main thread only.
class CancellationState {
public:
    CancellationState() = default;
    CancellationState(const CancellationState&) = delete;
    CancellationState& operator=(const CancellationState&) = delete;

    bool IsCancelled() const { return m_cancelled; }
    bool IsDisposed() const { return m_disposed; }

    // Registers callback and returns its id; when already cancelled, runs it
    // at once and returns 0.
    uint64_t Add(std::function<void()> callback);
    // Unregisters; an id that already ran or is unknown is ignored.
    void Remove(uint64_t id);
    bool Contains(uint64_t id) const { return m_callbacks.count(id) != 0; }

    // Sets the flag and runs the callbacks inline, in registration order, each
    // inside its own guard (a throwing callback is logged at Error and the
    // others still run). Does nothing when already cancelled or disposed.
    void Cancel();

    // Drops the callbacks, the links and any pending timer; later Cancel calls
    // do nothing. The flag keeps its value.
    void Dispose();

    // Registrations on the tokens this one is linked from; kept as long as the
    // state lives, so a linked token works even when its source object is gone.
    void AddLink(CancellationTokenRegistration link) { m_links.push_back(std::move(link)); }

    // CancelAfter timers carry the generation they were started with; a newer
    // CancelAfter or a Dispose makes older timers stale.
    uint64_t TimerGeneration() const { return m_timerGeneration; }
    uint64_t NextTimerGeneration() { return ++m_timerGeneration; }

private:
    bool m_cancelled = false;
    bool m_disposed = false;
    uint64_t m_nextId = 1;
    uint64_t m_timerGeneration = 0;
    std::map<uint64_t, std::function<void()>> m_callbacks;
    std::vector<CancellationTokenRegistration> m_links;
};

}  // namespace engine::detail
