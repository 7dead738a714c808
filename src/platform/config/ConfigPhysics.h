#pragma once

#include <vector>

#include "platform/config/LayersPair.h"

#include "engine/data/Json.h"

// The layer pairs whose collisions the physics start-up state switches on.
// An empty list stands for none.
struct ConfigPhysics {
    std::vector<LayersPair> collisionPairs;

    // A copy of the pairs: changing it leaves the configuration unchanged.
    std::vector<LayersPair> CollisionPairs() const { return collisionPairs; }
};

ENGINE_JSON_TYPE_WITH_DEFAULT(ConfigPhysics, collisionPairs)
