#pragma once

#include <SDL2/SDL_pixels.h>

#include <cmath>

#include "engine/core/Color.h"

namespace engine {

// One colour channel (0..1) as a byte, rounded to the nearest: 0.5 -> 128.
// Values outside 0..1 are clamped; NaN reads as 0.
inline Uint8 ColorByte(float value) {
    if (!(value > 0.0f))
        return 0;
    if (value >= 1.0f)
        return 255;
    return static_cast<Uint8>(std::lround(value * 255.0f));
}

// The colour as the RGBA bytes SDL takes, channel by channel as ColorByte.
inline SDL_Color ColorBytes(Color c) {
    return {ColorByte(c.r), ColorByte(c.g), ColorByte(c.b), ColorByte(c.a)};
}

}  // namespace engine
