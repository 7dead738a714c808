/*
 * Turns gestures into events for the test input backend and, for the composite ones, runs the step
 * callback between them so that each stage gets a frame of its own. Click, Swipe and Touches are
 * built from Down, Move and Up; Drag is a Swipe whose start comes from ScreenCenterOf. The
 * composites call the callback unchecked, so an empty one would throw std::bad_function_call.
 */
#include "support/PointerInjector.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/input/TestInputBackend.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiRaycaster.h"

using engine::TestInputBackend;
using engine::Vector2;

namespace {

Vector2 FingerPosition(int32_t id) {
    return {100.0f + 40.0f * static_cast<float>(id), 100.0f};
}

}  // namespace

PointerInjector::PointerInjector(std::function<void()> step) : m_step(std::move(step)) {}

void PointerInjector::Down(Vector2 screen, int32_t pointerId) {
    m_held.insert(pointerId);
    TestInputBackend::PointerDown(pointerId, screen);
}

void PointerInjector::Move(Vector2 screen, int32_t pointerId) {
    TestInputBackend::PointerMove(pointerId, screen);
}

void PointerInjector::Up(Vector2 screen, int32_t pointerId) {
    m_held.erase(pointerId);
    TestInputBackend::PointerUp(pointerId, screen);
}

void PointerInjector::Mouse(engine::InputEvent::Kind kind, Vector2 screen) {
    engine::InputEvent e;
    e.kind = kind;
    e.isMouse = true;
    e.position = screen;
    engine::Input::Enqueue(e);
}

Vector2 PointerInjector::ScreenCenterOf(const engine::GameObject& target) {
    const engine::RectTransform* rect = target.RectTransformOrNull();
    if (!rect)
        return target.Transform().Position().XY();
    const auto corners = rect->GetWorldCorners();
    // Corners 0 and 2 lie opposite each other, so their midpoint is the centre even of a rotated
    // rectangle.
    const engine::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
    const engine::Canvas* canvas = engine::Canvas::Enclosing(target);
    return engine::RectTransformUtility::WorldToScreenPoint(
        canvas ? canvas->EventCamera() : nullptr, centre);
}

void PointerInjector::Click(const engine::GameObject& target) {
    Click(ScreenCenterOf(target));
}

void PointerInjector::Click(Vector2 screen) {
    Down(screen);
    // Without this frame the press and the release would both wait for the same input phase.
    m_step();
    Up(screen);
    m_step();
}

void PointerInjector::Drag(const engine::GameObject& target, Vector2 delta, int frames) {
    // Read once before the press, so the path stays fixed even if the target follows the pointer.
    const Vector2 from = ScreenCenterOf(target);
    Swipe(from, from + delta, frames);
}

void PointerInjector::Swipe(Vector2 from, Vector2 to, int frames) {
    if (frames < 1)
        frames = 1;
    Down(from);
    m_step();
    for (int i = 1; i <= frames; ++i) {
        // Counting from 1 makes the last t exactly 1: with 5 frames it runs 0.2, 0.4, 0.6, 0.8, 1.
        const float t = static_cast<float>(i) / static_cast<float>(frames);
        Move(from + (to - from) * t);
        m_step();
    }
    Up(to);
    m_step();
}

void PointerInjector::Touches(int n) {
    for (int32_t id = 0; id < n; ++id) {
        // Only a newly inserted id is pressed; a finger already down gets no second press.
        if (m_fingers.insert(id).second)
            Down(FingerPosition(id), id);
    }
    // After Touches(3), Touches(1) lifts ids 1 and 2 here and keeps 0. All changes are queued
    // before the single step below, so they share a frame.
    for (auto it = m_fingers.begin(); it != m_fingers.end();) {
        if (*it >= n) {
            Up(FingerPosition(*it), *it);
            it = m_fingers.erase(it);
        } else {
            ++it;
        }
    }
    m_step();
}

void PointerInjector::PressBack() {
    TestInputBackend::KeyDown(engine::KeyCode::Escape);
    m_step();
}

void PointerInjector::Type(engine::InputField& field, const std::string& text) {
    if (!field.IsFocused())
        field.ActivateInputField();
    TestInputBackend::TypeText(text);
    m_step();
}

void PointerInjector::Submit() {
    TestInputBackend::KeyDown(engine::KeyCode::Return);
    m_step();
}

engine::GameObject* PointerInjector::Hit(Vector2 screen) {
    return engine::UiRaycaster::Raycast(screen);
}
