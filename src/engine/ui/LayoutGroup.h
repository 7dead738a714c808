#pragma once

#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class RectTransform;

// Base of the components that lay out their children: they drive the
// anchors, positions and (when asked) sizes of the direct children that are
// active, have a RectTransform and do not ignore layout. A group is also a
// layout element: its sizes are those its children need.
//
// Custom groups override CalculateLayoutInputVertical, SetLayoutHorizontal
// and SetLayoutVertical (and CalculateLayoutInputHorizontal, calling this
// base first to collect the children), using the protected helpers. The
// object needs a RectTransform.
class LayoutGroup : public Component, public ILayoutElement, public ILayoutGroup {
public:
    const RectOffset& Padding() const { return m_padding; }
    void SetPadding(const RectOffset& padding);
    TextAnchor ChildAlignment() const { return m_childAlignment; }
    void SetChildAlignment(TextAnchor alignment);

    // Collects the children taking part; overrides call it first.
    void CalculateLayoutInputHorizontal() override;
    float MinWidth() const override { return m_totalMin[0]; }
    float PreferredWidth() const override { return m_totalPreferred[0]; }
    float FlexibleWidth() const override { return m_totalFlexible[0]; }
    float MinHeight() const override { return m_totalMin[1]; }
    float PreferredHeight() const override { return m_totalPreferred[1]; }
    float FlexibleHeight() const override { return m_totalFlexible[1]; }
    int LayoutPriority() const override { return 0; }

    // The children found by the last CalculateLayoutInputHorizontal.
    const std::vector<RectTransform*>& RectChildren() const { return m_rectChildren; }

protected:
    LayoutGroup() = default;

    void Enabled() override;
    void Disabled() override;
    // Marks this group's layout for the next layout phase.
    void SetDirty();

    RectTransform& Rect() const;
    float GetTotalMinSize(int axis) const { return m_totalMin[axis]; }
    float GetTotalPreferredSize(int axis) const { return m_totalPreferred[axis]; }
    float GetTotalFlexibleSize(int axis) const { return m_totalFlexible[axis]; }
    void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
    // Where content of `requiredSpaceWithoutPadding` starts along the axis,
    // from the left or top edge, by the child alignment.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    // 0, 0.5 or 1 along the axis (from the left, or from the top).
    float GetAlignmentOnAxis(int axis) const;
    // Places the child `pos` from the left or top edge with the given size.
    void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size);
    // Places the child keeping its size.
    void SetChildAlongAxis(RectTransform& child, int axis, float pos);

    std::vector<RectTransform*> m_rectChildren;

private:
    RectOffset m_padding;
    TextAnchor m_childAlignment = TextAnchor::UpperLeft;
    std::array<float, 2> m_totalMin{0, 0};
    std::array<float, 2> m_totalPreferred{0, 0};
    std::array<float, 2> m_totalFlexible{0, 0};
};

}  // namespace engine
