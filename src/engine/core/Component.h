#pragma once

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;
class Lifecycle;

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

    // The object this component is attached to (always set).
    engine::GameObject& GameObject() const { return *m_gameObject; }
    engine::Transform& Transform() const;

    // The component's own flag; the hooks follow it together with the
    // object's activity. (Named IsEnabled because Enabled is the hook.)
    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled);

    bool IsDestroyRequested() const { return m_destroyRequested; }

protected:
    Component() = default;

    virtual void Created() {}
    virtual void Enabled() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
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
};

}  // namespace engine
