#pragma once

#include "engine/tasks/Task.h"

class ScrollableGroupView;

// A group of items hosted by a ScrollableGroupView (banners, races, features
// of the lobby): the view hands itself over once, then asks each group in
// turn to create its items.
class IGroupViewComponent {
public:
    virtual ~IGroupViewComponent() = default;
    virtual void Initialize(ScrollableGroupView& scrollableGroupView) = 0;
    // Creates the group's items through the view; completes when they exist.
    virtual engine::Task<void> GenerateItems() = 0;
};
