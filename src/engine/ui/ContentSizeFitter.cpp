/*
 * Requests a layout rebuild when a fit mode or the enabled state changes, and during layout sets
 * the rectangle's size through FitAlongAxis, one axis per call.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"

namespace engine {

void ContentSizeFitter::SetHorizontalFit(FitMode mode) {
    m_horizontal = mode;
    SetDirty();
}

void ContentSizeFitter::SetVerticalFit(FitMode mode) {
    m_vertical = mode;
    SetDirty();
}

void ContentSizeFitter::SetDirty() {
    if (auto* rect = GameObject().RectTransformOrNull())
        LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

void ContentSizeFitter::FitAlongAxis(int axis) {
    RectTransform* rect = GameObject().RectTransformOrNull();
    const FitMode mode = axis == 0 ? m_horizontal : m_vertical;
    // An unconstrained axis must return here, because the choice below treats whatever is not
    // MinSize as PreferredSize.
    if (!rect || mode == FitMode::Unconstrained)
        return;
    const float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(*rect, axis)
                                                : LayoutUtility::GetPreferredSize(*rect, axis);
    LayoutUtility::SetSizeWithCurrentAnchors(*rect, axis, size);
}

}  // namespace engine
