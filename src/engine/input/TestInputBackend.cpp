/*
 * Builds raw input events from plain arguments and puts them in the same queue that the window
 * backend fills, so they pass through the same input phase. Nothing is remembered between calls,
 * so the caller has to pair each down with an up or cancel and keep using the same pointer id.
 */
#include "engine/input/TestInputBackend.h"

#include "engine/input/Input.h"

namespace engine {

namespace {

// Leaves isMouse false, so these events act as fingers; id 0 is the primary pointer.
void Pointer(InputEvent::Kind kind, int32_t id, Vector2 position) {
    InputEvent e;
    e.kind = kind;
    e.pointerId = id;
    e.position = position;
    Input::Enqueue(std::move(e));
}

}  // namespace

void TestInputBackend::PointerDown(int32_t pointerId, Vector2 position) {
    Pointer(InputEvent::Kind::PointerDown, pointerId, position);
}

void TestInputBackend::PointerMove(int32_t pointerId, Vector2 position) {
    Pointer(InputEvent::Kind::PointerMove, pointerId, position);
}

void TestInputBackend::PointerUp(int32_t pointerId, Vector2 position) {
    Pointer(InputEvent::Kind::PointerUp, pointerId, position);
}

void TestInputBackend::PointerCancel(int32_t pointerId, Vector2 position) {
    Pointer(InputEvent::Kind::PointerCancel, pointerId, position);
}

void TestInputBackend::KeyDown(KeyCode key, bool shift, bool control) {
    InputEvent e;
    e.kind = InputEvent::Kind::KeyDown;
    e.key = key;
    e.shift = shift;
    e.control = control;
    Input::Enqueue(std::move(e));
}

void TestInputBackend::Scroll(Vector2 position, Vector2 delta) {
    InputEvent e;
    e.kind = InputEvent::Kind::Scroll;
    e.pointerId = 0;
    e.isMouse = true;
    e.position = position;
    // Taken as pixels without scaling, whereas SdlInputBackend multiplies each wheel notch by 40.
    e.scroll = delta;
    Input::Enqueue(std::move(e));
}

void TestInputBackend::TypeText(const std::string& text) {
    InputEvent e;
    e.kind = InputEvent::Kind::Text;
    e.text = text;
    Input::Enqueue(std::move(e));
}

}  // namespace engine
