#pragma once

#include <cstdint>

#include "engine/data/Json.h"

// Two 32-bit layer masks (bit n = layer n) whose layers collide with each other.
struct LayersPair {
    int32_t LayerGroupOne = 0;
    int32_t LayerGroupTwo = 0;
};

ENGINE_JSON_TYPE_WITH_DEFAULT(LayersPair, LayerGroupOne, LayerGroupTwo)
