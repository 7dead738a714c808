#pragma once

#include <cstdint>

// What the player may click while a special card waits for a choice.
enum class CardsAvailabilityStatusType : int32_t {
    Available = 0,
    DeckDisabled = 1,
    DrawDisabled = 2,
    DeckAndDrawDisabled = 3,
};
