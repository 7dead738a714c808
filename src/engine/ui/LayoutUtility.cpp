/*
 * Resolves the layout sizes of an object from its components and writes sizes and positions back
 * as anchors, size delta and anchored position. The reading half funnels through LayoutProperty,
 * which takes the wanted getter as a callable. The writing half changes one axis and hands the
 * other back as it was read.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine {

namespace {

// A negative value is skipped before bestPriority is raised, so an element without an opinion does
// not hide lower ones. With 50 at priority 0 and -1 at priority 1 the result is 50; if the second
// says 30, the result is 30, although it is smaller. Component order does not affect the outcome.
template <typename Read>
float LayoutProperty(const RectTransform& rect, Read read) {
    const GameObject& object = rect.GameObject();
    float value = 0;
    int bestPriority = std::numeric_limits<int>::min();
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        Component& component = object.ComponentAt(i);
        if (!component.IsEnabled())
            continue;
        auto* element = dynamic_cast<ILayoutElement*>(&component);
        if (!element)
            continue;
        const int priority = element->LayoutPriority();
        if (priority < bestPriority)
            continue;
        const float v = read(*element);
        if (v < 0)
            continue;
        if (priority > bestPriority) {
            value = v;
            bestPriority = priority;
        } else if (v > value) {
            value = v;
        }
    }
    return value;
}

Vector2 ParentSize(const RectTransform& rect) {
    if (auto* parent = dynamic_cast<const RectTransform*>(rect.Parent()))
        return parent->Rect().Size();
    return {};
}

float& Axis(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float Axis(const Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
    if (axis == 0)
        return LayoutProperty(rect, [](const ILayoutElement& e) { return e.MinWidth(); });
    return LayoutProperty(rect, [](const ILayoutElement& e) { return e.MinHeight(); });
}

// Minimum and preferred size are resolved separately and may come from different components, hence
// the maximum: minimum 80 with preferred 50 gives 80.
float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    if (axis == 0) {
        return std::max(
            LayoutProperty(rect, [](const ILayoutElement& e) { return e.MinWidth(); }),
            LayoutProperty(rect, [](const ILayoutElement& e) { return e.PreferredWidth(); }));
    }
    return std::max(
        LayoutProperty(rect, [](const ILayoutElement& e) { return e.MinHeight(); }),
        LayoutProperty(rect, [](const ILayoutElement& e) { return e.PreferredHeight(); }));
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    if (axis == 0)
        return LayoutProperty(rect, [](const ILayoutElement& e) { return e.FlexibleWidth(); });
    return LayoutProperty(rect, [](const ILayoutElement& e) { return e.FlexibleHeight(); });
}

// The size delta is what the rectangle has beyond the span of its anchors. In a parent 200 wide,
// anchors 0.25 and 0.75 span 100, so a size of 120 needs a delta of 20.
void LayoutUtility::SetSizeWithCurrentAnchors(RectTransform& rect, int axis, float size) {
    Vector2 sizeDelta = rect.SizeDelta();
    const float anchored = Axis(ParentSize(rect), axis) *
                           (Axis(rect.AnchorMax(), axis) - Axis(rect.AnchorMin(), axis));
    Axis(sizeDelta, axis) = size - anchored;
    rect.SetSizeDelta(sizeDelta);
}

void LayoutUtility::SetInsetAndSizeFromParentEdge(RectTransform& rect, int axis, float inset,
                                                  float size) {
    Vector2 anchorMin = rect.AnchorMin();
    Vector2 anchorMax = rect.AnchorMax();
    Vector2 sizeDelta = rect.SizeDelta();
    Vector2 position = rect.AnchoredPosition();
    const float pivot = Axis(rect.Pivot(), axis);
    // Left edge for x, top edge for y.
    const float edge = axis == 0 ? 0.0f : 1.0f;
    // With both anchors on the same edge their span is zero, so the size delta is the size itself.
    Axis(anchorMin, axis) = edge;
    Axis(anchorMax, axis) = edge;
    Axis(sizeDelta, axis) = size;
    // The anchored position places the pivot, and y grows upwards, so offsets from the top are
    // negative. For inset 10, size 100 and pivot 0.5, x becomes 60 and y becomes -60; with a pivot
    // of 1 on the vertical axis, y is just -10.
    Axis(position, axis) = axis == 0 ? inset + size * pivot : -inset - size * (1 - pivot);
    rect.SetAnchorMin(anchorMin);
    rect.SetAnchorMax(anchorMax);
    rect.SetSizeDelta(sizeDelta);
    rect.SetAnchoredPosition(position);
}

void LayoutUtility::SetInsetFromParentEdge(RectTransform& rect, int axis, float inset) {
    SetInsetAndSizeFromParentEdge(rect, axis, inset, Axis(rect.SizeDelta(), axis));
}

}  // namespace engine
