#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/assets/AssetHandleState.h"
#include "engine/assets/AssetStatus.h"

namespace engine {

// The result of Assets::Load<T>(key). An invalid handle (IsValid() false,
// Status() None) means the catalogue knows no such key. A valid one has
// succeeded, with Result() holding the asset, or failed, with Error() saying
// why (a key of another type, an unreadable file, ...).
//
// A successful load holds one reference on the key in the catalogue; give it
// back with Release() (or Assets::Release) when done. Copies share that one
// reference: releasing any copy releases it, and a second release does
// nothing but write a Debug line. Result() is a shared_ptr, so the asset
// stays usable for whoever still holds it after the release.
template <typename T>
class AssetHandle {
public:
    AssetHandle() = default;
    explicit AssetHandle(std::shared_ptr<detail::AssetHandleState> state)
        : m_state(std::move(state)) {}

    bool IsValid() const { return m_state != nullptr; }
    AssetStatus Status() const { return m_state ? m_state->status : AssetStatus::None; }
    // The asset of a successful load; null otherwise.
    std::shared_ptr<T> Result() const {
        if (!m_state || m_state->status != AssetStatus::Succeeded)
            return nullptr;
        return std::static_pointer_cast<T>(m_state->result);
    }
    // Why the load failed; empty otherwise.
    const std::string& Error() const {
        static const std::string none;
        return m_state ? m_state->error : none;
    }
    const std::string& Key() const {
        static const std::string none;
        return m_state ? m_state->key : none;
    }

    // Gives the reference back (see Assets::Release).
    void Release();

    // Engine internals: the shared state (null for an invalid handle).
    const std::shared_ptr<detail::AssetHandleState>& State() const { return m_state; }

private:
    std::shared_ptr<detail::AssetHandleState> m_state;
};

namespace detail {
void ReleaseHandleState(const std::shared_ptr<AssetHandleState>& state);
}  // namespace detail

template <typename T>
void AssetHandle<T>::Release() {
    detail::ReleaseHandleState(m_state);
}

}  // namespace engine
