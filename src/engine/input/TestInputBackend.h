#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Vector2.h"
#include "engine/input/KeyCode.h"

namespace engine {

// The input backend of headless runs: tests (through the pointer injector)
// describe touches, keys and typing, and each takes effect in the input
// phase of the next frame, exactly as window events would. Positions are
// screen pixels, y up.
class TestInputBackend {
public:
    static void PointerDown(int32_t pointerId, Vector2 position);
    static void PointerMove(int32_t pointerId, Vector2 position);
    static void PointerUp(int32_t pointerId, Vector2 position);
    static void PointerCancel(int32_t pointerId, Vector2 position);
    static void KeyDown(KeyCode key, bool shift = false, bool control = false);
    // A wheel turn with the mouse at `position`.
    static void Scroll(Vector2 position, Vector2 delta);
    static void TypeText(const std::string& text);
};

}  // namespace engine
