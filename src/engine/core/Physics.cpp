/*
 * Turns both layer switches into a Debug line through one helper and stores nothing, so layer
 * numbers are neither checked nor remembered.
 */
#include "engine/core/Physics.h"

#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {

// For layers 3 and 8 and false, the line starts with the api name followed by (3, 8, false).
void LogAccepted(const char* api, int layerA, int layerB, bool collide) {
    Log::Debug(std::string(api) + "(" + std::to_string(layerA) + ", " + std::to_string(layerB) +
               ", " + (collide ? "true" : "false") + ") accepted; there is no physics");
}

}  // namespace

void Physics::SetLayerCollision(int layerA, int layerB, bool collide) {
    LogAccepted("Physics.SetLayerCollision", layerA, layerB, collide);
}

void Physics::SetLayerCollision2D(int layerA, int layerB, bool collide) {
    LogAccepted("Physics2D.SetLayerCollision", layerA, layerB, collide);
}

}  // namespace engine
