#pragma once

#include <cstdint>

// Whether a drawn card may be played at once.
enum class CardPlayableType : int32_t {
    NotPlayable = 0,
    Playable = 1,
};
