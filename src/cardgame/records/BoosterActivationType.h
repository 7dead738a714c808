#pragma once

#include <cstdint>

// How the booster bar is used: the player picks a card in an overlay, or a
// card is thrown straight onto the table.
enum class BoosterActivationType : int32_t {
    Overlay = 0,
    Throw = 1,
};
