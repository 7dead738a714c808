#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/ComponentStore.h"
#include "engine/core/Object.h"
#include "engine/tasks/RoutineHandle.h"

namespace engine {

class GameObject;
class Transform;
class Lifecycle;
class Component;
class Routine;

namespace detail {
class TaskStateBase;
// Defined with OwnedTasks (engine/tasks/OwnedTasks.h).
void AdoptOwnedTask(Component& owner, std::shared_ptr<TaskStateBase> state);
}  // namespace detail

// Base of every behaviour attached to a GameObject. The object owns its
// components; a component lives until the destroy phase of the frame in which
// it (or its object) was destroyed.
//
// Override the lifecycle hooks below. The loop calls them on the main thread,
// each inside its own exception guard:
//   - Created: once, the first time the object is active in the hierarchy.
//   - Enabled / Disabled: on every transition to and away from "enabled and
//     active in the hierarchy" (Enabled follows Created at once).
//   - Start: once, in the start phase of the first frame after Enabled.
//   - Update / LateUpdate: every frame while started, enabled and active.
//   - Destroyed: once, in the destroy phase, only if Created ran.
// Hooks run while fields set by the creator may still be unset: AddComponent
// runs Created and Enabled before it returns.
class Component : public Object {
public:
    ~Component() override;

    // Components live in the ComponentStore, which keeps them together (and
    // those with frame hooks apart from the rest) for the frame's walks.
    static void* operator new(std::size_t size) {
        return ComponentStore::Allocate(size, ComponentStore::Kind::Plain);
    }
    static void operator delete(void* memory, std::size_t size) noexcept {
        ComponentStore::Free(memory, size);
    }
    // Over-aligned types: the general heap.
    static void* operator new(std::size_t size, std::align_val_t alignment) {
        return ::operator new(size, alignment);
    }
    static void operator delete(void* memory, std::size_t, std::align_val_t alignment) noexcept {
        ::operator delete(memory, alignment);
    }

    // The object this component is attached to (always set).
    engine::GameObject& GameObject() const { return *m_gameObject; }
    engine::Transform& Transform() const;

    // The component's own flag; the hooks follow it together with the
    // object's activity. (Named IsEnabled because Enabled is the hook.)
    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled);

    bool IsDestroyRequested() const { return m_destroyRequested; }

    // Starts an owned task: calls body(args...) (a coroutine returning
    // Task<T>: a plain function, or a member function pointer with the object
    // as first argument), which runs at once up to its first await, and ties
    // the task to this component. When the component is destroyed while the
    // body is suspended, the body never resumes: its frame is destroyed in the
    // destroy phase and the returned task ends as cancelled (awaiters see
    // OperationCanceled; Forget logs at Debug). Deactivation does not stop it.
    // On a component already destroyed the body does not run and the task is
    // cancelled. Arguments are passed as given: take parameters by value in
    // the body, since references would dangle across its awaits.
    template <typename Body, typename... Args>
    auto Run(Body&& body, Args&&... args) -> std::invoke_result_t<Body, Args...>;

    // Starts a frame routine on this component and runs its first step at
    // once. On an object not active in the hierarchy it writes an Error line,
    // drops the routine unrun and returns an invalid handle. The routine
    // stops when the object becomes inactive in the hierarchy or the
    // component is destroyed, but not on SetEnabled(false).
    RoutineHandle StartRoutine(Routine routine);
    // Stops one of this component's routines (with the routine it waits on);
    // an unknown or finished handle does nothing.
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

protected:
    Component() = default;

    virtual void Created() {}
    virtual void Enabled() {}
    virtual void Start() {}
    // These two bodies only run when a type does not override the hook: the
    // flag they set lets the loop drop the component from that phase's list,
    // so a frame visits only components that do work there. (Overrides do
    // not call them; doing so would drop the override too.)
    virtual void Update() { m_noUpdateHook = true; }
    virtual void LateUpdate() { m_noLateUpdateHook = true; }
    virtual void Disabled() {}
    virtual void Destroyed() {}
    virtual void ApplicationPause(bool /*paused*/) {}
    virtual void ApplicationFocus(bool /*focused*/) {}
    virtual void ApplicationQuit() {}

private:
    friend class engine::GameObject;
    friend class Lifecycle;

    engine::GameObject* m_gameObject = nullptr;
    bool m_enabled = true;
    bool m_created = false;       // Created has run
    bool m_enabledState = false;  // Enabled ran and Disabled has not since
    bool m_started = false;
    bool m_startPending = false;
    bool m_destroyedRun = false;
    bool m_destroyRequested = false;
    bool m_noUpdateHook = false;      // the base Update ran: nothing to call
    bool m_noLateUpdateHook = false;  // the base LateUpdate ran
    // Mirrors !IsAlive() without reaching the shared life state, so the
    // update walk touches only the component itself.
    bool m_dead = false;
};

template <typename Body, typename... Args>
auto Component::Run(Body&& body, Args&&... args) -> std::invoke_result_t<Body, Args...> {
    using TaskType = std::invoke_result_t<Body, Args...>;
    using State =
        typename std::remove_cvref_t<decltype(std::declval<TaskType>().State())>::element_type;
    if (!IsAlive() || m_destroyedRun) {
        auto cancelled = std::make_shared<State>();
        cancelled->TryCancel();
        return TaskType(std::move(cancelled));
    }
    TaskType task = std::invoke(std::forward<Body>(body), std::forward<Args>(args)...);
    if (task.State() && !task.Completed())
        detail::AdoptOwnedTask(*this, task.State());
    return task;
}

}  // namespace engine
