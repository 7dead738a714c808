#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/events/Event.h"

namespace engine {

// How a template bound one persistent listener: its target (a game object or
// a component) and the way to make the call on a target of that type, so
// that a copy of the target's hierarchy can bind the same listener to the
// copy of the target.
struct UiEventBinding {
    Object* target = nullptr;
    // The call on `target`; empty when `target` is not of the bound type.
    std::function<std::function<void()>(Object& target)> bindTo;
    // The registered method's name, when a template bound it.
    std::string method;
};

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
    // Adds the persistent listener a template binds, keeping the binding so
    // that CopyPersistentListeners can rebind it to a copy of its target.
    void AddPersistentListener(UiEventBinding binding) {
        if (!binding.target || !binding.bindTo)
            return;
        std::function<void()> call = binding.bindTo(*binding.target);
        if (!call)
            return;
        std::shared_ptr<LifeState> life = binding.target->Life();
        AddPersistentListener(life, std::move(call));
        m_bindings.push_back({std::move(life), std::move(binding)});
    }
    // Binds target.method as a persistent listener the way a data template
    // does, for templates built in code: a copy of the target's hierarchy
    // (Instantiate of a live object) calls the copy's method, not the
    // original's. The listener goes with the target.
    template <typename T, typename Base>
    void AddPersistentListener(T& target, void (Base::*method)()) {
        static_assert(std::is_base_of_v<Object, T> && std::is_base_of_v<Base, T>,
                      "a bound listener's target is an engine object of the method's class");
        AddPersistentListener(
            UiEventBinding{&target, [method](Object& bound) -> std::function<void()> {
                               T* typed = dynamic_cast<T*>(&bound);
                               if (typed == nullptr)
                                   return {};
                               return [typed, method] { (typed->*method)(); };
                           }});
    }
    // Replaces the persistent listeners with those `from` was bound with,
    // each on `mapTarget(target)` (the copy of a copied target, or the target
    // itself). Listeners of destroyed targets, and those added as bare calls,
    // are not copied.
    template <typename MapTarget>
    void CopyPersistentListeners(const UiEvent& from, MapTarget mapTarget) {
        RemoveAllPersistentListeners();
        for (const auto& [life, binding] : from.m_bindings) {
            if (life && !life->alive)
                continue;
            AddPersistentListener(
                UiEventBinding{mapTarget(binding.target), binding.bindTo, binding.method});
        }
    }
    // Drops the persistent listeners (a template override rebinding the list).
    void RemoveAllPersistentListeners() {
        m_persistent.Clear();
        m_bindings.clear();
    }

    // Whether a template bound `method` of `target` here (and the target
    // lives): how a caller tells what a control does, e.g. a popup's close
    // button.
    bool IsBoundTo(const Object& target, std::string_view method) const {
        for (const auto& [life, binding] : m_bindings) {
            if (binding.target == &target && binding.method == method && (!life || life->alive))
                return true;
        }
        return false;
    }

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
        RemoveAllPersistentListeners();
        m_runtime.Clear();
    }

private:
    struct KeptBinding {
        std::shared_ptr<LifeState> targetLife;
        UiEventBinding binding;
    };

    Event<Args...> m_persistent;  // filled by template binding
    std::vector<KeptBinding> m_bindings;
    Event<Args...> m_runtime;
};

}  // namespace engine
