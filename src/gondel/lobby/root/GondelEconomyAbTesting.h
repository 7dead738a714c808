#pragma once

#include <cstdint>

#include "gondel/lobby/root/EconomyType.h"

// Reads the game's economy from A/B experiment 12 of the login answer. It
// keeps nothing: each read asks the experiments again, so a new login's
// assignment shows at once. Main thread only.
class GondelEconomyAbTesting {
public:
    static constexpr int32_t ECONOMY_FLOW_AB_TESTING_ID = 12;
    static constexpr int32_t ENERGY_ECONOMY_VALUE = 0;
    static constexpr int32_t GEMS_ECONOMY_VALUE = 1;
    static constexpr int32_t COINS_ECONOMY_VALUE = 2;
    static constexpr int32_t CRAFTING_TOKEN_ECONOMY_VALUE = 3;

    // No value, one that is not a whole number or a negative one: energy,
    // silently. A number above the known ones: energy with a Warn line.
    EconomyType DetermineEconomyTypeFromExperiment() const;
    EconomyType CurrentEconomyType() const { return DetermineEconomyTypeFromExperiment(); }
};
