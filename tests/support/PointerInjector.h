#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>

#include "engine/core/Vector2.h"
#include "engine/input/InputEvent.h"

namespace engine {
class GameObject;
class InputField;
}  // namespace engine

// Drives the UI the way a finger would, through Input's test backend.
// Coordinates are screen pixels, y up.
//
// The raw actions (Down, Move, Up) take effect in the input phase of the
// next frame the test steps. The composite actions step frames themselves
// through the `step` callback given at construction (normally the
// fixture's Step): Click is down, a frame, up, a frame.
class PointerInjector {
public:
    explicit PointerInjector(std::function<void()> step);

    void Down(engine::Vector2 screen, int32_t pointerId = 0);
    void Move(engine::Vector2 screen, int32_t pointerId = 0);
    void Up(engine::Vector2 screen, int32_t pointerId = 0);
    // A mouse event of that kind at the point (a move with no button held
    // hovers), queued like the raw actions above.
    static void Mouse(engine::InputEvent::Kind kind, engine::Vector2 screen);

    // Presses and releases at the centre of the target's rectangle.
    void Click(const engine::GameObject& target);
    void Click(engine::Vector2 screen);
    // Down at the target's centre, a frame; `frames` moves in equal steps
    // to centre + delta, a frame each; up there, a frame.
    void Drag(const engine::GameObject& target, engine::Vector2 delta, int frames = 5);
    void Swipe(engine::Vector2 from, engine::Vector2 to, int frames = 5);
    // Holds exactly n fingers (ids 0..n-1, 40 px apart from (100, 100)),
    // pressing or lifting fingers as needed, then steps a frame.
    void Touches(int n);
    // The back key (Escape), then a frame.
    void PressBack();
    // Focuses the field when it has no focus, types the text, steps a frame.
    void Type(engine::InputField& field, const std::string& text);
    // Return, then a frame.
    void Submit();

    // The object a press at the point would hit (nullptr for none).
    static engine::GameObject* Hit(engine::Vector2 screen);
    // The screen point of the centre of the target's rectangle.
    static engine::Vector2 ScreenCenterOf(const engine::GameObject& target);

private:
    std::function<void()> m_step;
    std::set<int32_t> m_held;
    std::set<int32_t> m_fingers;  // held by Touches
};
