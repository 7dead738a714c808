/*
 * Sends unused drags to the object remembered by Init, or to the base class's choice when there is
 * none.
 */
#include "platform/widgets/NestedScrollRect.h"

#include "engine/core/GameObject.h"

void NestedScrollRect::Init() {
    // A later change to ParentScrollRect counts only after another Init.
    engine::ScrollRect* parent = ParentScrollRect.Get();
    m_parentDragHandlers = parent != nullptr ? &parent->GameObject() : nullptr;
}

engine::GameObject* NestedScrollRect::DragHandlerAbove() const {
    if (engine::GameObject* parent = m_parentDragHandlers.Get())
        return parent;
    return engine::ScrollRect::DragHandlerAbove();
}
