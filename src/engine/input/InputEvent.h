#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Vector2.h"
#include "engine/input/KeyCode.h"

namespace engine {

// One raw input event, as a backend (the window's event pump, or a test)
// hands it to Input. Events queue up and take effect, in order, in the input
// phase of the next frame.
struct InputEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, PointerCancel, KeyDown, Text, Scroll };

    Kind kind = Kind::PointerMove;
    int32_t pointerId = 0;
    Vector2 position;
    // The mouse hovers (moves while up) and stays known after a release; a
    // touch exists only from its down to its up.
    bool isMouse = false;
    KeyCode key = KeyCode::Escape;
    // Modifiers held with a key.
    bool shift = false;
    bool control = false;
    // A wheel turn at `position` (see PointerEventData::ScrollDelta).
    Vector2 scroll;
    std::string text;
};

}  // namespace engine
