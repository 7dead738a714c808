#pragma once

#include "engine/core/GameObject.h"

namespace engine {

class Transform;

// Copies a live object with its whole subtree into the world, as a child of
// `parent` (or a root of the active scene when null), and returns the copy.
// Names, active flags, transforms, components and their enabled flags are
// copied; each component's fields are those its type registered (the type
// registry's field list): a field that refers to an object, transform or
// component inside the copied subtree refers to its copy, one that refers
// outside keeps its target; the listeners a template bound to an event are
// bound again the same way (to the copy of a copied target). A component type without registered fields is
// added default-constructed (with a Debug line); a component of a type the
// registry does not know is left out with a Warn line. The copy's hooks run
// as for any new object (Created and Enabled now, Start next frame). The
// copy keeps its local transform under `parent` unless keepWorld, which
// keeps the original's world position, rotation and scale; a copy without
// parent takes the original's world pose. Null (with an Error line) when the
// original or the parent is null or destroyed. The original is not changed.
GameObject* Instantiate(GameObject* original, Transform* parent = nullptr, bool keepWorld = false);

}  // namespace engine
