/*
 * Stores layout overrides and asks for a new layout after each change. Every setter here assigns
 * its field first and then calls SetDirty, so a rebuild finds the new value; setting an equal
 * value marks the layout too.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine {

// Also runs when the component is enabled or disabled; an object without a RectTransform marks
// nothing.
void LayoutElement::SetDirty() {
    if (auto* rect = GameObject().RectTransformOrNull())
        LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

void LayoutElement::SetIgnoreLayout(bool value) {
    m_ignoreLayout = value;
    SetDirty();
}

void LayoutElement::SetMinWidth(float value) {
    m_minWidth = value;
    SetDirty();
}

void LayoutElement::SetMinHeight(float value) {
    m_minHeight = value;
    SetDirty();
}

void LayoutElement::SetPreferredWidth(float value) {
    m_preferredWidth = value;
    SetDirty();
}

void LayoutElement::SetPreferredHeight(float value) {
    m_preferredHeight = value;
    SetDirty();
}

void LayoutElement::SetFlexibleWidth(float value) {
    m_flexibleWidth = value;
    SetDirty();
}

void LayoutElement::SetFlexibleHeight(float value) {
    m_flexibleHeight = value;
    SetDirty();
}

void LayoutElement::SetLayoutPriority(int value) {
    m_layoutPriority = value;
    SetDirty();
}

}  // namespace engine
