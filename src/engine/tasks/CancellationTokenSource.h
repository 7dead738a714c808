#pragma once

#include <initializer_list>
#include <memory>
#include <vector>

#include "engine/core/Duration.h"
#include "engine/tasks/CancellationToken.h"

namespace engine {

// The owner side of cancellation: hands out tokens and cancels them. Cancel()
// runs every callback registered on its tokens inline, in registration order.
//
// Move-only. Destroying the source neither cancels nor disposes it: tokens
// already handed out keep working (a pending CancelAfter still fires, a linked
// source still follows its inputs) as long as any token is alive. Dispose()
// ends all of that explicitly. Main thread only.
class CancellationTokenSource {
public:
    CancellationTokenSource();
    ~CancellationTokenSource() = default;
    CancellationTokenSource(CancellationTokenSource&&) noexcept = default;
    CancellationTokenSource& operator=(CancellationTokenSource&&) noexcept = default;
    CancellationTokenSource(const CancellationTokenSource&) = delete;
    CancellationTokenSource& operator=(const CancellationTokenSource&) = delete;

    // A token of this source (None for a moved-from source).
    CancellationToken Token() const { return CancellationToken(m_state); }

    // Cancels: the flag is set and the callbacks run before Cancel returns.
    // A second call, or a call after Dispose, does nothing.
    void Cancel();
    bool IsCancellationRequested() const;

    // Cancels after d, counted by source like Delay (the default is real
    // time, which keeps running in the background). A later call replaces the
    // pending one. Needs a current World (its TaskScheduler runs the timer).
    void CancelAfter(Duration d, TimeSource source = TimeSource::Realtime);

    // Drops the registered callbacks, the links to other tokens and a pending
    // CancelAfter; Cancel does nothing afterwards. A cancelled flag stays set.
    void Dispose();

    // A source that is also cancelled as soon as any of tokens is (at once if
    // one already was). The links live as long as any of its tokens does.
    static CancellationTokenSource CreateLinked(const std::vector<CancellationToken>& tokens);
    template <typename... Tokens>
    static CancellationTokenSource CreateLinked(const CancellationToken& first,
                                                const Tokens&... rest) {
        return CreateLinked(std::vector<CancellationToken>{first, rest...});
    }

private:
    std::shared_ptr<detail::CancellationState> m_state;
};

}  // namespace engine
