#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>

#include "engine/events/Event.h"

namespace engine {

// The event list of a UI control (a button's click, a toggle's change): two
// lists of listeners, invoked persistent first, in list order, then the
// run-time ones in add order, each call guarded as in Event::Invoke. A
// listener whose owner is dead is skipped.
//
// Persistent listeners are the ones a template binds (a target, a registered
// method name, an optional constant argument; the data loader resolves them
// into a call through AddPersistentListener); they survive
// RemoveAllListeners and go only with Reset. Run-time listeners are added by
// code, with the same subscription forms as Event (a callable, or an owner
// and member function held once per pair).
//
// Main thread only.
template <typename... Args>
class UiEvent {
public:
    using Handler = typename Event<Args...>::Handler;

    // Adds a run-time listener at the end; returns its id (null when the
    // callable is empty).
    SubscriptionId AddListener(Handler handler) { return m_runtime.Add(std::move(handler)); }
    // Adds owner->method as a run-time listener; a pair already present keeps
    // its place and id.
    template <typename OwnerPtr, typename Method>
    SubscriptionId AddListener(const OwnerPtr& owner, Method method) {
        return m_runtime.Add(owner, method);
    }

    // Each returns whether a run-time listener was removed.
    bool RemoveListener(SubscriptionId id) { return m_runtime.Remove(id); }
    template <typename OwnerPtr, typename Method>
    bool RemoveListener(const OwnerPtr& owner, Method method) {
        return m_runtime.Remove(owner, method);
    }

    // Drops the run-time listeners; persistent ones stay.
    void RemoveAllListeners() { m_runtime.Clear(); }

    // Adds a persistent listener at the end of the persistent list: `call`
    // runs (ignoring the event's arguments) while `targetLife` reads alive;
    // once the target is destroyed the listener is skipped. A null life means
    // "always alive". An empty call adds nothing. For template binding.
    void AddPersistentListener(std::shared_ptr<LifeState> targetLife, std::function<void()> call) {
        if (!call)
            return;
        auto entry = std::make_shared<typename Event<Args...>::Entry>();
        entry->life = std::move(targetLife);
        entry->call = [call = std::move(call)](Args...) { call(); };
        m_persistent.m_core->Push(std::move(entry));
    }
    // Drops the persistent listeners (a template override rebinding the list).
    void RemoveAllPersistentListeners() { m_persistent.Clear(); }

    // Live persistent listeners (bound by a template).
    std::size_t PersistentCount() const { return m_persistent.Count(); }
    // Live run-time listeners.
    std::size_t ListenerCount() const { return m_runtime.Count(); }

    // Calls a snapshot of both lists taken before the first call: persistent
    // listeners first, then run-time ones. Exceptions are logged per listener.
    void Invoke(Args... args) {
        auto persistentCore = m_persistent.m_core;  // `this` may die during the pass
        auto runtimeCore = m_runtime.m_core;
        auto persistent = persistentCore->Snapshot();
        auto runtime = runtimeCore->Snapshot();
        for (const auto& entry : persistent) {
            if (persistentCore->closed)
                return;
            Event<Args...>::CallGuarded(*entry, args...);
        }
        for (const auto& entry : runtime) {
            if (runtimeCore->closed)
                return;
            Event<Args...>::CallGuarded(*entry, args...);
        }
        persistentCore->Prune();
        runtimeCore->Prune();
    }

    // Drops both kinds of listener: the control's event becomes an empty one.
    void Reset() {
        m_persistent.Clear();
        m_runtime.Clear();
    }

private:
    Event<Args...> m_persistent;  // filled by template binding
    Event<Args...> m_runtime;
};

}  // namespace engine
