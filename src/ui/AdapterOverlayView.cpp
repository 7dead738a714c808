/*
 * Applies the template's two background settings before the base popup sets itself up, and takes
 * in content from outside.
 */
#include "ui/AdapterOverlayView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

void AdapterOverlayView::Created() {
    SetDarken(darkenBackground);
    SetBlock(blockOnBackground);
    PopupView::Created();
}

void AdapterOverlayView::AddContent(engine::GameObject* content) {
    if (content == nullptr)
        return;
    content->Transform().SetParent(&Transform(), engine::KeepWorld::Yes);
    // The position is relative to the parent, so it is set only after the content has been moved.
    content->Transform().SetLocalPosition(engine::Vector3{});
    Transform().SetLocalScale(engine::Vector3{1, 1, 1});
    SetContent(content);
}
