/*
 * Finds the rectangle from which a layout change has to be rebuilt and queues it, or rebuilds a
 * given subtree at once without the queue.
 */
#include "engine/ui/LayoutRebuilder.h"

#include "engine/core/RectTransform.h"
#include "engine/core/World.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/LayoutRebuildQueue.h"

namespace engine {

namespace {

template <typename I>
bool HasEnabled(const GameObject& object) {
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        Component& c = object.ComponentAt(i);
        if (c.IsEnabled() && !c.IsDestroyRequested() && dynamic_cast<I*>(&c))
            return true;
    }
    return false;
}

}  // namespace

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
    if (!rect.IsAlive())
        return;
    RectTransform* root = &rect;
    // For nested groups A > B and a plain child C of B, marking C climbs to B and then A. A parent
    // without an enabled group ends the climb, even if there is a group further up.
    while (auto* parent = dynamic_cast<RectTransform*>(root->Parent())) {
        if (!HasEnabled<ILayoutGroup>(parent->GameObject()))
            break;
        root = parent;
    }
    if (root == &rect && !HasEnabled<ILayoutController>(rect.GameObject()))
        return;
    World::Current().System<LayoutRebuildQueue>().MarkDirty(*root);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect, IncludeInactive include) {
    // Cleared before the rebuild, so marks made during it survive. A mark on an outer root stays
    // too.
    if (auto* queue = World::Current().FindSystem<LayoutRebuildQueue>())
        queue->Unmark(rect);
    LayoutRebuildQueue::Rebuild(rect, include);
}

}  // namespace engine
