/*
 * Measures and places children in a single row or column, as the caller's isVertical says.
 * CalcAlongAxis folds the children's sizes into the group's minimum, preferred and flexible
 * totals, and SetChildrenAlongAxis reads those totals back to share out the real size. An axis
 * must therefore be calculated before its children are set. Along the line sizes are summed;
 * across it the largest counts. Both steps take child sizes from GetChildSizes, so that measuring
 * and placing agree.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/core/RectTransform.h"
#include "engine/ui/LayoutUtility.h"

namespace engine {

namespace {

float Axis(Vector2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}

}  // namespace

void HorizontalOrVerticalLayoutGroup::SetSpacing(float spacing) {
    m_spacing = spacing;
    SetDirty();
}

void HorizontalOrVerticalLayoutGroup::SetChildForceExpandWidth(bool value) {
    // Index 0 is width and 1 is height, the same numbers as the axis parameters.
    m_forceExpand[0] = value;
    SetDirty();
}

void HorizontalOrVerticalLayoutGroup::SetChildForceExpandHeight(bool value) {
    m_forceExpand[1] = value;
    SetDirty();
}

void HorizontalOrVerticalLayoutGroup::SetChildControlWidth(bool value) {
    m_controlSize[0] = value;
    SetDirty();
}

void HorizontalOrVerticalLayoutGroup::SetChildControlHeight(bool value) {
    m_controlSize[1] = value;
    SetDirty();
}

void HorizontalOrVerticalLayoutGroup::SetReverseArrangement(bool value) {
    m_reverse = value;
    SetDirty();
}

// A child whose size is not controlled reports its current size as both minimum and preferred; a
// controlled one is asked through LayoutUtility. Force expand lifts a flexible size of 0 to 1 but
// leaves a 3 at 3.
HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::GetChildSizes(
    const RectTransform& child, int axis) const {
    ChildSizes sizes;
    if (!m_controlSize[axis]) {
        sizes.min = Axis(child.SizeDelta(), axis);
        sizes.preferred = sizes.min;
    } else {
        sizes.min = LayoutUtility::GetMinSize(child, axis);
        sizes.preferred = LayoutUtility::GetPreferredSize(child, axis);
        sizes.flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    if (m_forceExpand[axis])
        sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const float padding =
        static_cast<float>(axis == 0 ? Padding().Horizontal() : Padding().Vertical());
    float totalMin = padding;
    float totalPreferred = padding;
    float totalFlexible = 0;
    // True for a row's height and a column's width, where children lie side by side and do not add
    // up.
    const bool alongOtherAxis = isVertical ^ (axis == 1);
    for (const RectTransform* child : m_rectChildren) {
        const ChildSizes s = GetChildSizes(*child, axis);
        if (alongOtherAxis) {
            totalMin = std::max(s.min + padding, totalMin);
            totalPreferred = std::max(s.preferred + padding, totalPreferred);
            totalFlexible = std::max(s.flexible, totalFlexible);
        } else {
            totalMin += s.min + m_spacing;
            totalPreferred += s.preferred + m_spacing;
            totalFlexible += s.flexible;
        }
    }
    // Every child added a spacing, but n children have n - 1 gaps: three of 50 with spacing 10 sum
    // to 180 and need 170.
    if (!alongOtherAxis && !m_rectChildren.empty()) {
        totalMin -= m_spacing;
        totalPreferred -= m_spacing;
    }
    // Keeps preferred at or above the minimum, so the interpolation in SetChildrenAlongAxis never
    // divides by a negative range.
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    const float size = Axis(Rect().Rect().Size(), axis);
    const float padding =
        static_cast<float>(axis == 0 ? Padding().Horizontal() : Padding().Vertical());
    const float alignment = GetAlignmentOnAxis(axis);
    const bool alongOtherAxis = isVertical ^ (axis == 1);

    // A copy, so that reversing does not disturb the order in m_rectChildren.
    std::vector<RectTransform*> children = m_rectChildren;
    if (m_reverse)
        std::reverse(children.begin(), children.end());

    if (alongOtherAxis) {
        const float innerSize = size - padding;
        for (RectTransform* child : children) {
            const ChildSizes s = GetChildSizes(*child, axis);
            // With size 200 and padding 20, a child of minimum 50 and preferred 80 gets 80, and a
            // flexible one gets the inner 180. The inner max keeps the clamp's bounds in order; a
            // child whose minimum exceeds the inner size overflows.
            const float required =
                std::clamp(innerSize, s.min, std::max(s.min, s.flexible > 0 ? size : s.preferred));
            const float start = GetStartOffset(axis, required);
            if (m_controlSize[axis]) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                // The child keeps its size and is aligned in its slot: 60 in a slot of 100 at
                // alignment 0.5 moves by 20.
                const float offsetInCell = (required - Axis(child->SizeDelta(), axis)) * alignment;
                SetChildAlongAxis(*child, axis, start + offsetInCell);
            }
        }
        return;
    }

    float pos = static_cast<float>(axis == 0 ? Padding().left : Padding().top);
    float flexibleMultiplier = 0;
    const float totalMin = GetTotalMinSize(axis);
    const float totalPreferred = GetTotalPreferredSize(axis);
    const float totalFlexible = GetTotalFlexibleSize(axis);
    const float surplus = size - totalPreferred;
    if (surplus > 0) {
        // With nothing flexible the surplus stays empty and the whole line is aligned in it.
        // Otherwise it is shared by weight: 60 spare over a total of 3 gives 20 per unit.
        if (totalFlexible == 0)
            pos = GetStartOffset(axis, totalPreferred - padding);
        else if (totalFlexible > 0)
            flexibleMultiplier = surplus / totalFlexible;
    }
    float minMaxLerp = 0;
    // The test avoids dividing by zero. A size of 150 between totals of 100 and 200 gives 0.5, so
    // a child of 40 to 80 gets 60; below the total minimum children keep their minimum and
    // overflow.
    if (totalMin != totalPreferred)
        minMaxLerp = std::clamp((size - totalMin) / (totalPreferred - totalMin), 0.0f, 1.0f);

    for (RectTransform* child : children) {
        const ChildSizes s = GetChildSizes(*child, axis);
        const float childSize =
            s.min + (s.preferred - s.min) * minMaxLerp + s.flexible * flexibleMultiplier;
        if (m_controlSize[axis]) {
            SetChildAlongAxis(*child, axis, pos, childSize);
        } else {
            const float offsetInCell = (childSize - Axis(child->SizeDelta(), axis)) * alignment;
            SetChildAlongAxis(*child, axis, pos + offsetInCell);
        }
        // Advances by the slot and not by the child's own size, so uncontrolled children keep the
        // spacing that was measured.
        pos += childSize + m_spacing;
    }
}

}  // namespace engine
