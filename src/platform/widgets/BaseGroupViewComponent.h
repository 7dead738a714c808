#pragma once

#include <any>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tasks/CancellationTokenSource.h"
#include "platform/widgets/IGroupViewComponent.h"

namespace engine {
class Transform;
}

// The base of the groups a ScrollableGroupView hosts: it keeps the view and
// the items it made through it, so that they can be destroyed again.
// Subclasses create their items in GenerateItems (cancelled through
// _generateCancellationTokenSource when they choose) and react to the size
// their items were given in OnComponentSizeSet.
class BaseGroupViewComponent : public engine::Component, public IGroupViewComponent {
public:
    // Stores the view.
    void Initialize(ScrollableGroupView& scrollableGroupView) override;
    engine::Task<void> GenerateItems() override = 0;
    // Destroys the items through the view, the last one first.
    virtual void DestroyItems();
    // The items' size was set; what `data` holds is up to the subclass.
    virtual void OnComponentSizeSet(const std::any& data) = 0;

    ScrollableGroupView* View() const;
    const std::vector<engine::Ref<engine::Transform>>& Items() const { return _items; }

protected:
    engine::Ref<ScrollableGroupView> _scrollableGroupView;
    std::vector<engine::Ref<engine::Transform>> _items;
    engine::CancellationTokenSource _generateCancellationTokenSource;
};
