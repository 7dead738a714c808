#pragma once

#include <optional>

#include "gondel/flow/goods/GoodParticles.h"
#include "goods/QuarloGood.h"

// What one token counter is made with: the good it shows and its particles,
// when its kind has any. Good stays the caller's.
struct InGameGoodViewContainerViewData {
    const QuarloGood* Good = nullptr;
    std::optional<GoodParticles> Particles;
};
