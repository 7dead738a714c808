/*
 * Keeps the marked layout roots and the watched groups, and once per layout phase turns both into
 * rebuilds. RebuildDirty first compares each active group's signature with the recorded one and
 * marks those that differ, so that silent changes join the same batch as explicit marks. It then
 * runs the roots through Rebuild, which walks the tree up for sizes and down for placement on each
 * axis. New signatures are recorded last.
 */
#include "engine/ui/LayoutRebuildQueue.h"

#include <algorithm>
#include <bit>
#include <functional>

#include "engine/core/ExceptionGuard.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine {

namespace {

// IncludeInactive lifts only the activity test; disabled components and those due for destruction
// stay out either way.
bool Takes(const Component& c, IncludeInactive include) {
    if (!c.IsEnabled() || c.IsDestroyRequested())
        return false;
    return include == IncludeInactive::Yes || c.GameObject().ActiveInHierarchy();
}

template <typename I>
std::vector<I*> Enabled(const GameObject& object, IncludeInactive include) {
    std::vector<I*> found;
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        Component& c = object.ComponentAt(i);
        if (!Takes(c, include))
            continue;
        if (auto* match = dynamic_cast<I*>(&c))
            found.push_back(match);
    }
    return found;
}

bool Visits(const RectTransform& child, IncludeInactive include) {
    return include == IncludeInactive::Yes || child.GameObject().ActiveSelf();
}

template <typename Fn>
void Guarded(const Component& c, const char* hook, Fn&& fn) {
    ExceptionGuard::Run(c, hook, std::forward<Fn>(fn));
}

// Sizes bottom-up: a subtree without layout elements or groups on its top
// is skipped (its own controllers are their own roots).
void CalculateInput(RectTransform& rect, IncludeInactive include, int axis) {
    const std::vector<ILayoutElement*> elements =
        Enabled<ILayoutElement>(rect.GameObject(), include);
    if (elements.empty() && Enabled<ILayoutGroup>(rect.GameObject(), include).empty())
        return;
    for (Transform* child : rect.Children()) {
        auto* childRect = dynamic_cast<RectTransform*>(child);
        if (childRect && Visits(*childRect, include))
            CalculateInput(*childRect, include, axis);
    }
    // Runs after the recursion because a group's sizes are made from what its children have just
    // calculated.
    for (ILayoutElement* e : elements) {
        Guarded(dynamic_cast<Component&>(*e), "CalculateLayoutInput", [&] {
            if (axis == 0)
                e->CalculateLayoutInputHorizontal();
            else
                e->CalculateLayoutInputVertical();
        });
    }
}

// Placement top-down: self controllers first, then groups, then children.
void Control(RectTransform& rect, IncludeInactive include, int axis) {
    const std::vector<ILayoutController*> controllers =
        Enabled<ILayoutController>(rect.GameObject(), include);
    if (controllers.empty())
        return;
    auto run = [&](ILayoutController* c) {
        Guarded(dynamic_cast<Component&>(*c), "SetLayout", [&] {
            if (axis == 0)
                c->SetLayoutHorizontal();
            else
                c->SetLayoutVertical();
        });
    };
    // A self controller may resize this rectangle, and a group places children within that size,
    // so the two kinds run in separate loops.
    for (ILayoutController* c : controllers) {
        if (dynamic_cast<ILayoutSelfController*>(c))
            run(c);
    }
    for (ILayoutController* c : controllers) {
        if (!dynamic_cast<ILayoutSelfController*>(c))
            run(c);
    }
    for (Transform* child : rect.Children()) {
        auto* childRect = dynamic_cast<RectTransform*>(child);
        if (childRect && Visits(*childRect, include))
            Control(*childRect, include, axis);
    }
}

int Depth(const Transform& t) {
    int depth = 0;
    for (const Transform* p = t.Parent(); p; p = p->Parent())
        ++depth;
    return depth;
}

// The running seed is shifted and added in, so the order of the calls counts: the same children in
// another order normally give another result.
void Mix(std::size_t& seed, std::size_t value) {
    seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
}

// Works on bit patterns, so 0.0 and -0.0 count as different; the cost is a spare rebuild.
void Mix(std::size_t& seed, Vector2 v) {
    Mix(seed, std::bit_cast<uint32_t>(v.x));
    Mix(seed, std::bit_cast<uint32_t>(v.y));
}

}  // namespace

void LayoutRebuildQueue::MarkDirty(RectTransform& root) {
    for (const Ref<RectTransform>& r : m_dirty) {
        if (r.Get() == &root)
            return;
    }
    m_dirty.emplace_back(&root);
}

void LayoutRebuildQueue::Unmark(const RectTransform& root) {
    std::erase_if(m_dirty, [&](const Ref<RectTransform>& r) { return r.Get() == &root; });
}

void LayoutRebuildQueue::Watch(Component& group) {
    for (const Watched& w : m_watched) {
        if (w.group.Get() == &group)
            return;
    }
    // A computed signature normally differs from 0, so a newly watched group is marked at the next
    // check.
    m_watched.push_back({Ref<Component>(&group), 0});
}

void LayoutRebuildQueue::Unwatch(Component& group) {
    std::erase_if(m_watched, [&](const Watched& w) { return !w.group || w.group.Get() == &group; });
}

void LayoutRebuildQueue::Rebuild(RectTransform& root, IncludeInactive include) {
    if (!root.IsAlive())
        return;
    // Widths are placed before heights are calculated, so that a vertical input can depend on the
    // width it was given, as wrapped text does. With the axes interleaved, heights would come from
    // old widths.
    CalculateInput(root, include, 0);
    Control(root, include, 0);
    CalculateInput(root, include, 1);
    Control(root, include, 1);
}

// Condenses the group's size and, per child, identity, active flag and size delta into one number.
// Child positions are left out, so moving a child does not by itself cause a rebuild. Without a
// RectTransform the result is 0, equal to the initial value, and nothing is marked.
std::size_t LayoutRebuildQueue::Signature(const Component& group) {
    std::size_t seed = 0;
    const auto* rect = dynamic_cast<const RectTransform*>(&group.Transform());
    if (!rect)
        return seed;
    Mix(seed, rect->Rect().Size());
    // By index: this runs for every watched group in every frame, and a
    // snapshot of the children would allocate each time.
    for (int i = 0; i < rect->ChildCount(); ++i) {
        Transform* child = rect->GetChild(i);
        Mix(seed, std::hash<const void*>{}(child));
        Mix(seed, child->GameObject().ActiveSelf() ? 1 : 2);
        if (auto* childRect = dynamic_cast<RectTransform*>(child))
            Mix(seed, childRect->SizeDelta());
    }
    return seed;
}

void LayoutRebuildQueue::RebuildDirty() {
    // Groups whose hierarchy changed silently since the last rebuild.
    std::erase_if(m_watched, [](const Watched& w) { return !w.group; });
    for (Watched& w : m_watched) {
        Component& group = *w.group.Get();
        if (!group.GameObject().ActiveInHierarchy())
            continue;
        if (Signature(group) != w.signature) {
            if (auto* rect = dynamic_cast<RectTransform*>(&group.Transform()))
                LayoutRebuilder::MarkLayoutForRebuild(*rect);
        }
    }

    // Taking the list out first lets layout code mark roots during the loop below: they land in
    // the emptied m_dirty and wait for the next call instead of disturbing the iteration.
    std::vector<Ref<RectTransform>> roots;
    roots.swap(m_dirty);
    std::erase_if(roots, [](const Ref<RectTransform>& r) { return !r; });
    // An outer root may resize an inner one, so it goes first. Depths 3, 1, 3 run as 1, 3, 3, the
    // equal ones in the order they were marked.
    std::stable_sort(roots.begin(), roots.end(), [](const auto& a, const auto& b) {
        return Depth(*a.Get()) < Depth(*b.Get());
    });
    for (const Ref<RectTransform>& root : roots) {
        // Checked again here, since an earlier rebuild in this loop may have destroyed or
        // deactivated the object.
        if (RectTransform* rect = root.Get(); rect && rect->GameObject().ActiveInHierarchy())
            Rebuild(*rect, IncludeInactive::No);
    }

    // Recorded after the rebuilds because these change sizes themselves; signatures taken earlier
    // would differ in the next frame and mark the groups again.
    for (Watched& w : m_watched) {
        if (Component* group = w.group.Get())
            w.signature = Signature(*group);
    }
}

void LayoutRebuildQueue::OnPhase(FramePhase phase) {
    if (phase == FramePhase::Layout)
        RebuildDirty();
}

}  // namespace engine
