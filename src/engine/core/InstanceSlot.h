#pragma once

#include "engine/core/Ref.h"

namespace engine {

// "First instance wins": a slot for the one live instance of a component type
// (singleton views and managers). Typical use, in Created:
//
//   if (!s_slot.Claim(this)) { Destroy(&GameObject()); return; }
//
// The slot holds a Ref, so once the holder is destroyed Get() reads null and
// a later instance may claim it. Claiming does not make an object survive
// scene loads; call SceneManager::DontDestroyOnLoad for that.
template <typename T>
class InstanceSlot {
public:
    // True when `candidate` now holds the slot (or already did); false when
    // another live instance holds it, or the candidate is null.
    bool Claim(T* candidate) {
        if (!candidate)
            return false;
        T* held = m_holder.Get();
        if (held && held != candidate)
            return false;
        m_holder = Ref<T>(candidate);
        return true;
    }
    // The live holder, or nullptr.
    T* Get() const { return m_holder.Get(); }
    explicit operator bool() const { return Get() != nullptr; }

private:
    Ref<T> m_holder;
};

}  // namespace engine
