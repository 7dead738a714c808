#include "engine/core/Physics.h"

#include <string>

#include "engine/core/Log.h"

namespace engine {

void Physics::SetLayerCollision(int layerA, int layerB, bool collide) {
    Log::Debug("Physics.SetLayerCollision(" + std::to_string(layerA) + ", " +
               std::to_string(layerB) + ", " + (collide ? "true" : "false") +
               ") accepted; there is no physics");
}

void Physics::SetLayerCollision2D(int layerA, int layerB, bool collide) {
    Log::Debug("Physics2D.SetLayerCollision(" + std::to_string(layerA) + ", " +
               std::to_string(layerB) + ", " + (collide ? "true" : "false") +
               ") accepted; there is no physics");
}

}  // namespace engine
