#pragma once

#include <functional>
#include <memory>

#include "engine/tasks/CancellationTokenRegistration.h"

namespace engine {

namespace detail {
class CancellationState;
}

// A read-only view of a CancellationTokenSource, handed to waits and flows
// that should stop when the source is cancelled. Cheap to copy. The default
// token (CancellationToken::None) is never cancelled. A token keeps its
// source's state alive, so it stays valid after the source object is gone.
class CancellationToken {
public:
    static const CancellationToken None;

    CancellationToken() = default;
    explicit CancellationToken(std::shared_ptr<detail::CancellationState> state)
        : m_state(std::move(state)) {}

    bool IsCancellationRequested() const;
    // False for None: such a token can never be cancelled.
    bool CanBeCanceled() const { return m_state != nullptr; }

    // Registers callback to run inline when the source is cancelled, or runs
    // it at once when it already was. The registration ends with its scope;
    // for None (or an already cancelled token) it is empty.
    CancellationTokenRegistration Register(std::function<void()> callback) const;

    // Engine internals (linked sources): the shared state, null for None.
    const std::shared_ptr<detail::CancellationState>& State() const { return m_state; }

private:
    std::shared_ptr<detail::CancellationState> m_state;
};

inline const CancellationToken CancellationToken::None{};

}  // namespace engine
