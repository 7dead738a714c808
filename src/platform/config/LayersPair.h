#pragma once

#include <cstdint>

#include <nlohmann/json.hpp>

// Two 32-bit layer masks (bit n = layer n) whose layers collide with each other.
struct LayersPair {
    int32_t LayerGroupOne = 0;
    int32_t LayerGroupTwo = 0;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(LayersPair, LayerGroupOne, LayerGroupTwo)
