#pragma once

#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/ui/ScrollRect.h"

// A scroll view inside another (pages that scroll one way inside a lobby
// that scrolls the other): a drag it does not use, one that begins mostly
// along the axis it does not scroll, goes on to its outer view.
//
// Without ParentScrollRect it behaves as any scroll view (the drag goes to
// the nearest drag handler above). With one set, Init() takes that view as
// the one that gets such drags, whatever lies between the two.
//
//   nested.ParentScrollRect = outer;
//   nested.Init();
//
// Main thread only.
class NestedScrollRect : public engine::ScrollRect {
public:
    // The outer view; set in the template or by the owner, then Init().
    engine::Ref<engine::ScrollRect> ParentScrollRect;

    // Takes ParentScrollRect's object as the receiver of the drags this view
    // does not use; without a parent the nearest drag handler above again.
    void Init();

protected:
    engine::GameObject* DragHandlerAbove() const override;

private:
    engine::Ref<engine::GameObject> m_parentDragHandlers;
};
