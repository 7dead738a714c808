/*
 * Remembers the hosting view and gives the items back to it for destruction.
 */
#include "platform/widgets/BaseGroupViewComponent.h"

#include "engine/core/Transform.h"
#include "platform/widgets/ScrollableGroupView.h"

void BaseGroupViewComponent::Initialize(ScrollableGroupView& scrollableGroupView) {
    _scrollableGroupView = &scrollableGroupView;
}

ScrollableGroupView* BaseGroupViewComponent::View() const {
    return _scrollableGroupView.Get();
}

void BaseGroupViewComponent::DestroyItems() {
    // Taken from the back to match pop_back; without a view the entries are just dropped.
    while (!_items.empty()) {
        if (_scrollableGroupView)
            _scrollableGroupView->DestroyItem(_items.back().Get());
        _items.pop_back();
    }
}
