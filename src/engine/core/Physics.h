#pragma once

namespace engine {

// The game switches physics layer collisions off at start-up; this engine has
// no physics, so the call is accepted and logged at Debug.
class Physics {
public:
    static void SetLayerCollision(int layerA, int layerB, bool collide);
    // The same switch of the 2D physics.
    static void SetLayerCollision2D(int layerA, int layerB, bool collide);
};

}  // namespace engine
