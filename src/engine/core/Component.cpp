#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/World.h"

namespace engine {

Component::~Component() = default;

engine::Transform& Component::Transform() const {
    return m_gameObject->Transform();
}

void Component::SetEnabled(bool enabled) {
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    if (!IsAlive())
        return;
    World::Current().ObjectLifecycle().EnabledFlagChanged(*this);
}

}  // namespace engine
