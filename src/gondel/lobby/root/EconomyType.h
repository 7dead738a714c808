#pragma once

#include <cstdint>

// The currency in which the game's entry cost is paid and shown.
enum class EconomyType : int32_t {
    EnergyEconomy = 0,
    GemsEconomy = 1,
    CoinsEconomy = 2,
    CraftingTokenEconomy = 3,
};
