#pragma once

#include "engine/core/Ref.h"

// A seat, card or view that a coroutine keeps across its waits, while a
// reconnect may rebuild the table meanwhile. One that is an engine object is
// held weakly and reads as null once it is destroyed; one that is not (a
// plain object, as the tests' seats are) cannot be followed and is kept as
// given. Re-read it with Get() after every wait; never keep what Get()
// returned across the next one.
template <typename T>
class Held {
public:
    Held() = default;
    Held(T* target) : m_weak(target), m_given(target) {}

    // The target, or null once an engine object given has been destroyed.
    T* Get() const { return m_weak.Life() != nullptr ? m_weak.Get() : m_given; }
    // Something was given and it has gone since.
    bool Gone() const { return m_given != nullptr && Get() == nullptr; }

private:
    engine::Ref<T> m_weak;
    T* m_given = nullptr;
};
