#pragma once

#include <cstdint>
#include <memory>

namespace engine {

namespace detail {
class CancellationState;
}

// A callback registered on a CancellationToken, which stays registered as long
// as this object lives (or until Dispose). Move-only. Holds the token's state
// weakly: it neither keeps the source alive nor fails once it is gone.
class [[nodiscard]] CancellationTokenRegistration {
public:
    CancellationTokenRegistration() = default;
    CancellationTokenRegistration(std::weak_ptr<detail::CancellationState> state, uint64_t id)
        : m_state(std::move(state)), m_id(id) {}
    ~CancellationTokenRegistration() { Dispose(); }
    CancellationTokenRegistration(CancellationTokenRegistration&& other) noexcept;
    CancellationTokenRegistration& operator=(CancellationTokenRegistration&& other) noexcept;
    CancellationTokenRegistration(const CancellationTokenRegistration&) = delete;
    CancellationTokenRegistration& operator=(const CancellationTokenRegistration&) = delete;

    // Unregisters the callback: it will not run afterwards. Safe to repeat.
    void Dispose() noexcept;

    // True while the callback is registered and has not run.
    bool Active() const;

private:
    std::weak_ptr<detail::CancellationState> m_state;
    uint64_t m_id = 0;
};

}  // namespace engine
