#pragma once

#include <cstdint>

// One bet of the bets popup: what its table's buy-in costs in energy and the
// table's bet multiplier.
struct PreGameBetsViewData {
    int64_t EnergyAmount = 0;
    int32_t BetMultiplier = 1;
};
