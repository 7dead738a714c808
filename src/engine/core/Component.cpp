/*
 * Passes a component's enabled changes to the world's Lifecycle and its routines to the world's
 * RoutineRunner, with the component itself as owner.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/World.h"
#include "engine/tasks/Routine.h"
#include "engine/tasks/RoutineRunner.h"

namespace engine {

Component::~Component() = default;

engine::Transform& Component::Transform() const {
    return m_gameObject->Transform();
}

void Component::SetEnabled(bool enabled) {
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    // A dead component keeps the new flag, but Lifecycle is not told.
    if (!IsAlive())
        return;
    World::Current().ObjectLifecycle().EnabledFlagChanged(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return World::Current().System<RoutineRunner>().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
    // Without a runner in the world there is nothing to stop, so a null result is simply skipped.
    if (RoutineRunner* runner = World::Current().FindSystem<RoutineRunner>())
        runner->Stop(*this, handle);
}

void Component::StopAllRoutines() {
    if (RoutineRunner* runner = World::Current().FindSystem<RoutineRunner>())
        runner->StopAll(*this);
}

}  // namespace engine
