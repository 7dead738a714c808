#pragma once

#include <cstdint>

// How the player played a card; it selects the card's throw animation.
enum class CardGestureType : int32_t {
    None = 0,
    TapOrSwipe = 1,
    Drag = 2,
    ForcePlay = 3,
};
