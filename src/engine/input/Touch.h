#pragma once

#include <cstdint>

#include "engine/core/Vector2.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen in the current frame. Positions are screen
// pixels, y up; DeltaPosition is the movement since the previous frame.
struct Touch {
    int32_t FingerId = 0;
    Vector2 Position;
    Vector2 DeltaPosition;
    TouchPhase Phase = TouchPhase::Canceled;
};

// The primary pointer (finger 0, or the mouse in window mode).
struct PointerState {
    Vector2 Position;
    bool IsDown = false;
};

}  // namespace engine
