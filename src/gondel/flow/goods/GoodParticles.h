#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/assets/Template.h"

// The particle templates of one kind of token: the burst of its entry and
// the trail of its flight into the bag.
struct GoodParticles {
    engine::AssetRef<engine::Template> InAnimationParticles;
    engine::AssetRef<engine::Template> CometAnimationParticles;
};
