/*
 * Destroys the component's own game object from its creation callback.
 */
#include "gondel/lobby/DestroyOnRun.h"

#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"

void DestroyOnRun::Created() {
    engine::Destroy(&GameObject());
}
