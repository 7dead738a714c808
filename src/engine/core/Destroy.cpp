/*
 * Passes each request to the Lifecycle of the current World, dropping null targets first because
 * the pointer is dereferenced to make the call. The overloads with a delay hand it on unchanged,
 * so timing is the Lifecycle's work.
 */
#include "engine/core/Destroy.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/World.h"

namespace engine {

void Destroy(GameObject* object) {
    if (object)
        World::Current().ObjectLifecycle().RequestDestroy(*object);
}

void Destroy(Component* component) {
    if (component)
        World::Current().ObjectLifecycle().RequestDestroy(*component);
}

void Destroy(GameObject* object, Duration delay) {
    if (object)
        World::Current().ObjectLifecycle().RequestDestroy(*object, delay);
}

void Destroy(Component* component, Duration delay) {
    if (component)
        World::Current().ObjectLifecycle().RequestDestroy(*component, delay);
}

}  // namespace engine
