#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

// The shared algorithm of HorizontalLayoutGroup and VerticalLayoutGroup:
// children in a row (or column) with Spacing between them, inside Padding.
//
// Along the main axis each child gets its preferred size (between min and
// preferred when space is short), plus a share of the surplus by its
// flexible size; when nothing is flexible the row is placed by
// ChildAlignment. Across, each child fills the inner size (bounded by its
// min and, unless flexible, its preferred size). ChildControlWidth/Height
// lets the group set the children's sizes (otherwise it only places them);
// ChildForceExpandWidth/Height counts every child as flexible at least 1.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return m_spacing; }
    void SetSpacing(float spacing);
    bool ChildForceExpandWidth() const { return m_forceExpand[0]; }
    void SetChildForceExpandWidth(bool value);
    bool ChildForceExpandHeight() const { return m_forceExpand[1]; }
    void SetChildForceExpandHeight(bool value);
    bool ChildControlWidth() const { return m_controlSize[0]; }
    void SetChildControlWidth(bool value);
    bool ChildControlHeight() const { return m_controlSize[1]; }
    void SetChildControlHeight(bool value);
    // Lays the children out last to first.
    bool ReverseArrangement() const { return m_reverse; }
    void SetReverseArrangement(bool value);

protected:
    HorizontalOrVerticalLayoutGroup() = default;

    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    struct ChildSizes {
        float min = 0;
        float preferred = 0;
        float flexible = 0;
    };
    ChildSizes GetChildSizes(const RectTransform& child, int axis) const;

    float m_spacing = 0;
    bool m_forceExpand[2] = {true, true};
    bool m_controlSize[2] = {true, true};
    bool m_reverse = false;
};

}  // namespace engine
