#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

// Thrown when a dead Ref is read through ->. The frame loop logs it.
class DeadRefError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A non-owning reference to an engine object (a GameObject, a component, or
// an interface a component implements) that reads null once its target has
// been destroyed. Hold one whenever a pointer to something you do not own is
// kept across frames or awaits.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Reset(target); }
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) {
        Reset(other.Get());
    }

    // The target, or nullptr once it is destroyed.
    T* Get() const { return (m_life && m_life->alive) ? m_target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const {
        T* t = Get();
        if (!t)
            throw DeadRefError("Access to a destroyed or missing object");
        return t;
    }
    T& operator*() const { return *operator->(); }

    // Identity comparison: two Refs are equal when they were made from the
    // same object, dead or alive.
    friend bool operator==(const Ref& a, const Ref& b) {
        return a.m_target == b.m_target && a.m_life == b.m_life;
    }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }

    // The liveness record, for holders that only need "is it still there".
    const std::shared_ptr<LifeState>& Life() const { return m_life; }

private:
    void Reset(T* target) {
        m_target = target;
        m_life.reset();
        if (!target)
            return;
        const Object* obj = nullptr;
        if constexpr (std::is_base_of_v<Object, T>) {
            obj = target;
        } else {
            obj = dynamic_cast<const Object*>(target);
        }
        if (obj) {
            m_life = obj->Life();
        } else {
            m_target = nullptr;
        }
    }

    T* m_target = nullptr;
    std::shared_ptr<LifeState> m_life;
};

}  // namespace engine
