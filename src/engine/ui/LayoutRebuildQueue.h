#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/WorldSystem.h"

namespace engine {

class RectTransform;
class Component;

// The per-world part of LayoutRebuilder: the dirty layout roots and the
// enabled layout groups that are watched for silent hierarchy changes.
// Engine-internal; use LayoutRebuilder and the layout components.
class LayoutRebuildQueue : public WorldSystem {
public:
    void MarkDirty(RectTransform& root);
    void Unmark(const RectTransform& root);
    // Groups register while enabled; `group` implements ILayoutGroup.
    void Watch(Component& group);
    void Unwatch(Component& group);

    // Rebuilds the marked roots now, outer roots first.
    void RebuildDirty();
    static void Rebuild(RectTransform& root, IncludeInactive include);

    void OnPhase(FramePhase phase) override;

private:
    struct Watched {
        Ref<Component> group;
        std::size_t signature = 0;
    };
    static std::size_t Signature(const Component& group);

    std::vector<Ref<RectTransform>> m_dirty;
    std::vector<Watched> m_watched;
};

}  // namespace engine
