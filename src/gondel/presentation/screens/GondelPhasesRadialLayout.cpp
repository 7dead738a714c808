/*
 * Places the children in two passes, first counting those that take part and then setting their
 * positions, because the first angle depends on the count. Each entry point reruns the whole
 * calculation, so no result is kept between calls.
 */
#include "gondel/presentation/screens/GondelPhasesRadialLayout.h"

#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"

namespace {

// Both passes must use this same test, or the arc would be centred for a different number of
// children than it places. The type check is also what makes the static_cast in the placing pass
// valid.
bool TakesPart(const engine::Transform& child, bool onlyVisible) {
    if (dynamic_cast<const engine::RectTransform*>(&child) == nullptr)
        return false;
    if (child.GameObject().IsDestroyRequested())
        return false;
    return !onlyVisible || child.GameObject().ActiveSelf();
}

}  // namespace

void GondelPhasesRadialLayout::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalculateRadial();
}

void GondelPhasesRadialLayout::CalculateLayoutInputVertical() {
    CalculateRadial();
}

void GondelPhasesRadialLayout::Enabled() {
    LayoutGroup::Enabled();
    CalculateRadial();
}

void GondelPhasesRadialLayout::CalculateRadial() {
    const engine::Transform& self = Transform();
    int count = 0;
    for (int i = 0; i < self.ChildCount(); ++i)
        count += TakesPart(*self.GetChild(i), OnlyLayoutVisible) ? 1 : 0;
    if (count == 0)
        return;
    // With StartAngle 90, MaxAngle 30 and three children this gives 45, so they lie at 45, 75 and
    // 105 degrees.
    float angle = StartAngle - MaxAngle * static_cast<float>(count) / 2;
    constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;
    for (int i = 0; i < self.ChildCount(); ++i) {
        engine::Transform* child = self.GetChild(i);
        if (!TakesPart(*child, OnlyLayoutVisible))
            continue;
        auto& rect = static_cast<engine::RectTransform&>(*child);
        // Anchors and pivot before the position, so that changing them does
        // not move the child away from its place on the arc.
        rect.SetPivot({0.5f, 0.5f});
        rect.SetAnchorMin({0.5f, 0.5f});
        rect.SetAnchorMax({0.5f, 0.5f});
        const float radians = angle * kRadiansPerDegree;
        // Angle 0 points along positive x and 90 along positive y: at 90 degrees and distance 100
        // the child sits at about (0, 100).
        rect.SetLocalPosition({std::cos(radians) * fDistance, std::sin(radians) * fDistance, 0});
        angle += MaxAngle;
    }
}
