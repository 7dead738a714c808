#pragma once

#include <vector>

#include "engine/core/Vector2.h"

// The places of the comets of one screen that shows a given number of
// goods: one 2D offset per good, in the order the caller runs them. Data
// for callers that sequence comets; the comet controller never reads it.
struct InstantiationOffset {
    std::vector<engine::Vector2> _instantiationOffsets;
};
