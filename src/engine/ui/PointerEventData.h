#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"

namespace engine {

// What the event system knows about one pointer (a finger or the mouse),
// handed to every pointer handler. Positions are screen pixels, y up.
// The objects are Refs: a handler may destroy what it was told about.
struct PointerEventData {
    int32_t PointerId = 0;
    Vector2 Position;
    // Movement since the previous event of this pointer.
    Vector2 Delta;
    Vector2 PressPosition;
    // 1 for a single click, 2 for a double click (within 0.3 s), ...
    int32_t ClickCount = 0;
    // Unscaled time of the last press, in seconds.
    double ClickTime = 0;
    // The object that took the press (handled the down, or else the nearest
    // click handler); cleared when a drag by another object begins.
    Ref<GameObject> PointerPress;
    // The object the pointer's drag events go to: the nearest drag handler at
    // the press, or the object that took the pointer since.
    Ref<GameObject> PointerDrag;
    // The object that holds this pressed pointer until its release
    // (EventSystem::CapturePointer; a drag target takes it when its drag
    // begins): it hears no exit before the release.
    Ref<GameObject> PointerCapture;
    // The object the pointer is over (the hit object).
    Ref<GameObject> PointerEnter;
    bool Dragging = false;
    // The wheel's turn in this event: y positive away from the user, x
    // positive to the right, in wheel units.
    Vector2 ScrollDelta;

    // The hit object at the press, whatever handled it.
    Ref<GameObject> RawPointerPress;
    // The hit object under the pointer at this event.
    Ref<GameObject> PointerCurrentRaycast;
    // Whether a release can still click.
    bool EligibleForClick = false;
    // The objects that got an enter and no exit yet, innermost first.
    std::vector<Ref<GameObject>> Hovered;
    // Whether this is the mouse (it hovers while up) rather than a touch.
    bool IsMouse = false;
    // Whether the pointer is down now: a touch from its press to its release,
    // the mouse while its button is held (a hovering mouse is not).
    bool IsPressed = false;
};

}  // namespace engine
