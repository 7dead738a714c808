#pragma once

#include <string>

#include "engine/events/Event.h"
#include "engine/input/InputEvent.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace engine {

// The input of the current frame: touches, the primary pointer (finger 0,
// or the mouse in window mode), keys and typed text. Everything reads the
// state as the input phase of this frame left it: a flag set "this frame"
// stays true from the input phase until the next frame's input phase, so for
// exactly one frame. Main thread only.
class Input {
public:
    static int TouchCount();
    // The touch at index i (0 <= i < TouchCount()), in the order the fingers
    // came down; a default Touch (phase Canceled) when out of range.
    static Touch GetTouch(int i);

    static PointerState PrimaryPointer();
    static bool PrimaryWentDownThisFrame();
    static bool PrimaryWentUpThisFrame();
    // Escape, or the device's back key.
    static bool BackKeyDownThisFrame();
    static bool GetKeyDown(KeyCode key);
    // The text typed this frame (UTF-8).
    static std::string InputString();

    // Raised in the input phase, after UI routing, with the screen point
    // where the primary pointer was released. Per world.
    static Event<Vector2>& OnPrimaryPointerUp();

    // With it (the default) every finger is routed to the UI at once;
    // without it, only the first finger down until it lifts. Per world.
    static bool MultiTouchEnabled();
    static void SetMultiTouchEnabled(bool value);

    // Queues a raw event for the next input phase (backends call this).
    static void Enqueue(InputEvent event);
};

}  // namespace engine
