/*
 * Every call here is passed on to the InputSystem of the current world, so this code holds no
 * state and a change of world changes the touches, flags and listeners a caller sees. Queries read
 * what the last input phase left; Enqueue only fills the queue that the next one applies.
 */
#include "engine/input/Input.h"

#include "engine/core/World.h"
#include "engine/input/InputSystem.h"

namespace engine {

namespace {

InputSystem& State() {
    return World::Current().System<InputSystem>();
}

}  // namespace

int Input::TouchCount() {
    return static_cast<int>(State().Touches().size());
}

Touch Input::GetTouch(int i) {
    const auto& touches = State().Touches();
    // The index is checked while still signed, because a cast of -1 to size_t would give a huge
    // number. With two touches, both -1 and 2 give the default Touch.
    if (i < 0 || i >= static_cast<int>(touches.size()))
        return {};
    return touches[static_cast<std::size_t>(i)];
}

PointerState Input::PrimaryPointer() {
    return State().Primary();
}

bool Input::MultiTouchEnabled() {
    return State().MultiTouchEnabled();
}

void Input::SetMultiTouchEnabled(bool value) {
    State().SetMultiTouchEnabled(value);
}

bool Input::PrimaryWentDownThisFrame() {
    return State().PrimaryWentDown();
}

bool Input::PrimaryWentUpThisFrame() {
    return State().PrimaryWentUp();
}

bool Input::BackKeyDownThisFrame() {
    return State().KeyDown(KeyCode::Escape);
}

bool Input::GetKeyDown(KeyCode key) {
    return State().KeyDown(key);
}

std::string Input::InputString() {
    return State().TypedText();
}

Event<Vector2>& Input::OnPrimaryPointerUp() {
    return State().OnPrimaryPointerUp();
}

void Input::Enqueue(InputEvent event) {
    State().Enqueue(std::move(event));
}

}  // namespace engine
