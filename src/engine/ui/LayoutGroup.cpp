/*
 * Shared machinery of layout groups: the horizontal input pass collects the children to arrange,
 * derived groups store their totals through SetLayoutInputForAxis, and the helpers turn padding
 * and alignment into child positions. The collected list serves until the next horizontal pass, so
 * that pass has to run before code that places children. Setters, enabling and disabling end in
 * SetDirty, which hands the rectangle to LayoutRebuilder.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/World.h"
#include "engine/ui/LayoutRebuildQueue.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"

namespace engine {

namespace {

// One enabled ignorer answering true is enough; disabled ones have no say.
bool IgnoresLayout(const GameObject& object) {
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        Component& c = object.ComponentAt(i);
        if (!c.IsEnabled())
            continue;
        if (auto* ignorer = dynamic_cast<ILayoutIgnorer*>(&c); ignorer && ignorer->IgnoreLayout())
            return true;
    }
    return false;
}

}  // namespace

void LayoutGroup::SetPadding(const RectOffset& padding) {
    m_padding = padding;
    SetDirty();
}

void LayoutGroup::SetChildAlignment(TextAnchor alignment) {
    m_childAlignment = alignment;
    SetDirty();
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    m_rectChildren.clear();
    for (engine::Transform* child : Transform().Children()) {
        auto* rect = dynamic_cast<RectTransform*>(child);
        // Tests the child's own flag, not its activity in the hierarchy, so a forced rebuild under
        // an inactive parent still collects children.
        if (!rect || !child->GameObject().ActiveSelf() || child->GameObject().IsDestroyRequested())
            continue;
        if (IgnoresLayout(child->GameObject()))
            continue;
        m_rectChildren.push_back(rect);
    }
}

void LayoutGroup::Enabled() {
    World::Current().System<LayoutRebuildQueue>().Watch(*this);
    SetDirty();
}

void LayoutGroup::Disabled() {
    World::Current().System<LayoutRebuildQueue>().Unwatch(*this);
    SetDirty();
}

void LayoutGroup::SetDirty() {
    if (auto* rect = GameObject().RectTransformOrNull())
        LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

RectTransform& LayoutGroup::Rect() const {
    return *GameObject().RectTransformOrNull();
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    m_totalMin[axis] = min;
    m_totalPreferred[axis] = preferred;
    m_totalFlexible[axis] = flexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    return axis == 0 ? HorizontalAlignmentOf(m_childAlignment)
                     : VerticalAlignmentFromTopOf(m_childAlignment);
}

// Splits the space left over after content and padding by the alignment. With width 300, left
// padding 10, total padding 30 and content 200, the surplus is 70, so centred content starts at 10
// + 35 = 45. A negative surplus is kept: at width 200 it is -30 and the start is -5, so the
// overflow is shared as well.
float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float padding =
        static_cast<float>(axis == 0 ? m_padding.Horizontal() : m_padding.Vertical());
    const float required = requiredSpaceWithoutPadding + padding;
    const Vector2 size = Rect().Rect().Size();
    const float available = axis == 0 ? size.x : size.y;
    const float surplus = available - required;
    const float start = static_cast<float>(axis == 0 ? m_padding.left : m_padding.top);
    return start + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
    LayoutUtility::SetInsetAndSizeFromParentEdge(child, axis, pos, size);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos) {
    LayoutUtility::SetInsetFromParentEdge(child, axis, pos);
}

}  // namespace engine
