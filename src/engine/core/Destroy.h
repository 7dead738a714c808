#pragma once

#include "engine/core/Duration.h"

namespace engine {

class GameObject;
class Component;

// Requests the destruction of an object (with its subtree) or of a single
// component. Deferred: the target stays alive, active and in its parent, with
// IsDestroyRequested() true, until the destroy phase of this frame; then its
// Disabled and Destroyed hooks run and every Ref to it reads null. A null
// target or a second request is a no-op.
void Destroy(GameObject* object);
void Destroy(Component* component);
// Destroys in the destroy phase of the first frame after `delay` of scaled
// time has passed (Duration::max() never comes).
void Destroy(GameObject* object, Duration delay);
void Destroy(Component* component, Duration delay);

}  // namespace engine
