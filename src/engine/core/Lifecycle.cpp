/*
 * Drives component hooks from first activation to destruction and frees the memory of what was
 * destroyed. Activation runs Created and Enabled and queues a component for Start; RunStarts makes
 * it running, which lets it into the lists walked by RunUpdates and RunLateUpdates. Destroy
 * requests only queue Refs, and RunDestroyPhase drains them through Disabled, Destroyed, the
 * system notifications and finally the marking as dead. Dead objects sit in graveyard lists until
 * FreeGraveyard runs. State flags on each component record which hooks it has had, and two list
 * flags, stale and compact, carry changes from all these paths to the next update walk.
 */
#include "engine/core/Lifecycle.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/ExceptionGuard.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneList.h"
#include "engine/core/World.h"

namespace engine {

namespace {

// Inactive objects are included because destruction must reach the whole subtree, while activation
// works from CollectActive.
std::vector<GameObject*> CollectAll(GameObject& root) {
    std::vector<GameObject*> out;
    VisitHierarchy(root, IncludeInactive::Yes, [&](GameObject& go) {
        out.push_back(&go);
        // Returning false keeps the visit going, so the walk covers the whole hierarchy.
        return false;
    });
    return out;
}

// A copy of the pointers, since a hook may add or remove components while the caller loops. A
// removed component stays readable because it moves to m_deadComponents instead of being freed at
// once.
std::vector<Component*> ComponentsOf(const GameObject& go) {
    std::vector<Component*> out;
    out.reserve(go.ComponentCount());
    for (std::size_t i = 0; i < go.ComponentCount(); ++i)
        out.push_back(&go.ComponentAt(i));
    return out;
}

}  // namespace

Lifecycle::Lifecycle(World& world) : m_world(world) {}

// Defined here, where GameObject, Component and Scene are complete types; the header only
// forward-declares them, and the unique_ptr members need the full types to delete.
Lifecycle::~Lifecycle() = default;

std::vector<GameObject*> Lifecycle::CollectActive(GameObject& root) {
    std::vector<GameObject*> out;
    VisitHierarchy(root, IncludeInactive::No, [&](GameObject& go) {
        out.push_back(&go);
        return false;
    });
    return out;
}

// --- activity ---------------------------------------------------------------

void Lifecycle::Activate(GameObject& root) {
    for (GameObject* go : CollectActive(root)) {
        if (!go->IsAlive())
            continue;
        for (Component* c : ComponentsOf(*go)) {
            // An earlier component's hook may have deactivated or killed the object. Components
            // skipped by this break keep m_created false, so a later activation still gives them
            // Created.
            if (!go->IsAlive() || !go->ActiveInHierarchy())
                break;
            if (c->IsAlive())
                RunCreatedAndEnabled(*c);
        }
    }
}

void Lifecycle::Deactivate(const std::vector<GameObject*>& wereActive) {
    for (GameObject* go : wereActive) {
        // An object that is still active, or was made active again by a hook, keeps its components
        // enabled and is not reported to the systems.
        if (!go->IsAlive() || go->ActiveInHierarchy())
            continue;
        for (Component* c : ComponentsOf(*go)) {
            if (c->IsAlive() && c->m_enabledState)
                RunDisabled(*c);
        }
        m_world.ForEachSystem([&](WorldSystem& system) {
            ExceptionGuard::Run(typeid(system), "OnDeactivated",
                                [&] { system.OnDeactivated(*go); });
        });
    }
}

// On an inactive object nothing runs yet; Activate finds the component later and gives it Created
// then.
void Lifecycle::ComponentAdded(Component& component) {
    if (component.GameObject().ActiveInHierarchy())
        RunCreatedAndEnabled(component);
}

void Lifecycle::EnabledFlagChanged(Component& component) {
    // Before Created the flag is just stored, and RunCreatedAndEnabled reads it when the time
    // comes. After Destroyed has run, no further hook may follow.
    if (!component.m_created || component.m_destroyedRun)
        return;
    if (component.m_enabled) {
        if (!component.m_enabledState && component.GameObject().ActiveInHierarchy()) {
            RunCreatedAndEnabled(component);
        }
    } else if (component.m_enabledState) {
        RunDisabled(component);
    }
}

void Lifecycle::RunCreatedAndEnabled(Component& c) {
    if (c.m_destroyedRun)
        return;
    if (!c.m_created) {
        // Set before the hook runs, so that a Created that changes its own enabled flag gets past
        // the check in EnabledFlagChanged and cannot cause a second Created.
        c.m_created = true;
        ExceptionGuard::Run(c, "Created", [&] { c.Created(); });
        if (!c.IsAlive() || c.m_destroyedRun)
            return;
    }
    // Everything is tested again because Created may have disabled the component, deactivated its
    // object, or already led to Enabled through a nested call.
    if (c.m_enabled && !c.m_enabledState && c.GameObject().ActiveInHierarchy()) {
        c.m_enabledState = true;
        // A component that has started goes straight back into the update lists, and only a
        // rebuild puts it at its hierarchy position. One that has not started joins through
        // RunStarts.
        if (c.m_started)
            m_runListsStale = true;
        // The pending flag keeps one entry per component: enabled, disabled and enabled again
        // before the next RunStarts still means a single Start.
        if (!c.m_started && !c.m_startPending) {
            c.m_startPending = true;
            m_pendingStart.emplace_back(&c);
        }
        ExceptionGuard::Run(c, "Enabled", [&] { c.Enabled(); });
    }
}

void Lifecycle::RunDisabled(Component& c) {
    // Cleared before the hook, so a Disabled that disables its component again does not recurse.
    // Leaving needs only compaction, as the order of the remaining entries does not change.
    c.m_enabledState = false;
    m_runListsCompact = true;
    ExceptionGuard::Run(c, "Disabled", [&] { c.Disabled(); });
}

// --- destroy ----------------------------------------------------------------

void Lifecycle::RequestDestroy(GameObject& object) {
    // The flag makes repeated requests harmless: the second one in a frame returns here and the
    // queue holds the object once.
    if (object.m_destroyRequested || !object.IsAlive())
        return;
    object.m_destroyRequested = true;
    m_destroyRequests.emplace_back(static_cast<Object*>(&object));
}

void Lifecycle::RequestDestroy(Component& component) {
    if (component.m_destroyRequested || !component.IsAlive())
        return;
    component.m_destroyRequested = true;
    m_destroyRequests.emplace_back(static_cast<Object*>(&component));
}

void Lifecycle::RequestDestroy(Object& target, Duration delay) {
    if (delay > Duration::zero()) {
        const Duration now = m_world.Times().time;
        // Saturate so that Duration::max() means "never" instead of overflowing.
        const Duration due = delay > Duration::max() - now ? Duration::max() : now + delay;
        // With the time at 10 s and a delay of 3 s, the entry is due at 13 s and goes in the first
        // destroy phase at or after that time. m_destroyRequested stays unset, so an immediate
        // request made in the meantime still takes effect.
        m_delayed.push_back({Ref<Object>(&target), due});
        return;
    }
    if (auto* go = dynamic_cast<GameObject*>(&target)) {
        RequestDestroy(*go);
    } else if (auto* c = dynamic_cast<Component*>(&target)) {
        RequestDestroy(*c);
    }
}

void Lifecycle::RunDestroyPhase() {
    const Duration now = m_world.Times().time;
    std::vector<Ref<Object>> due;
    // Entries whose target has died are dropped along with the due ones. Two due entries for one
    // target are harmless, because the second request stops at the target's flag.
    std::erase_if(m_delayed, [&](const DelayedDestroy& d) {
        if (!d.target)
            return true;
        if (d.due > now)
            return false;
        due.push_back(d.target);
        return true;
    });
    for (const Ref<Object>& target : due) {
        if (Object* o = target.Get())
            RequestDestroy(*o, Duration::zero());
    }

    while (!m_destroyRequests.empty()) {
        // The batch is moved out because hooks append to m_destroyRequests while it is walked; the
        // outer loop then handles those additions in the same phase.
        std::vector<Ref<Object>> batch = std::move(m_destroyRequests);
        m_destroyRequests.clear();
        for (const Ref<Object>& request : batch) {
            Object* o = request.Get();
            // If a parent and its child were both requested, destroying the parent first kills the
            // child, whose Ref then reads null here.
            if (!o)
                continue;
            if (auto* go = dynamic_cast<GameObject*>(o)) {
                DestroyNow(*go);
            } else if (auto* c = dynamic_cast<Component*>(o)) {
                DestroyComponentNow(*c);
            }
        }
    }
}

void Lifecycle::DestroyNow(GameObject& root) {
    if (!root.IsAlive())
        return;
    std::vector<GameObject*> subtree = CollectAll(root);
    // Marking the whole subtree turns a request from a hook for one of its objects into a no-op.
    for (GameObject* go : subtree)
        go->m_destroyRequested = true;

    // 1. Disabled: the objects are being destroyed, not deactivated, so
    //    ActiveInHierarchy still reads true inside these hooks.
    for (GameObject* go : subtree) {
        if (!go->IsAlive())
            continue;
        for (Component* c : ComponentsOf(*go)) {
            if (c->IsAlive() && c->m_enabledState)
                RunDisabled(*c);
        }
    }
    if (!root.IsAlive())
        return;
    // 2. Destroyed, only for components that had Created.
    subtree = CollectAll(root);
    // The subtree was collected afresh because Disabled hooks may have added or moved children.
    for (GameObject* go : subtree) {
        for (Component* c : ComponentsOf(*go)) {
            if (!c->IsAlive() || c->m_destroyedRun)
                continue;
            // Set even when Created never ran: RunCreatedAndEnabled refuses such a component, so
            // activating the object from a later hook cannot bring it to life. Setting it before
            // the hook also prevents a second Destroyed from a nested call.
            c->m_destroyedRun = true;
            if (c->m_created)
                ExceptionGuard::Run(*c, "Destroyed", [&] { c->Destroyed(); });
        }
    }
    if (!root.IsAlive())
        return;
    // 3. Whatever the systems run on behalf of the subtree stops; 4. Refs
    // read null, and memory goes at the end of the phase.
    NotifyAndKill(root);
}

void Lifecycle::DestroyComponentNow(Component& c) {
    if (!c.IsAlive())
        return;
    if (c.m_enabledState)
        RunDisabled(c);
    if (!c.m_destroyedRun) {
        c.m_destroyedRun = true;
        if (c.m_created)
            ExceptionGuard::Run(c, "Destroyed", [&] { c.Destroyed(); });
    }
    if (!c.IsAlive())
        return;
    // The systems are told while the component is still alive and attached, so they can look at it
    // and its object.
    NotifyDestroying(c);
    NotifyAfterDestroying();
    if (!c.IsAlive())
        return;
    std::unique_ptr<Component> owned = c.GameObject().RemoveComponent(c);
    c.MarkDead();
    // MarkDead serves the Refs, while m_dead is the plain flag that RunList tests before each
    // call.
    c.m_dead = true;
    m_runListsCompact = true;
    if (owned)
        m_deadComponents.push_back(std::move(owned));
}

void Lifecycle::NotifyDestroying(Object& object) {
    NotifyDestroying(m_world.Systems(), object);
}

void Lifecycle::NotifyDestroying(const std::vector<WorldSystem*>& systems, Object& object) {
    for (WorldSystem* system : systems) {
        ExceptionGuard::Run(typeid(*system), "OnDestroying", [&] { system->OnDestroying(object); });
    }
}

void Lifecycle::NotifyAndKill(GameObject& root) {
    // One snapshot of the systems for the whole subtree; hooks may add some.
    const std::vector<WorldSystem*> systems = m_world.Systems();
    // For a root with one child and two components on each, every system in the snapshot hears
    // OnDestroying six times, and AfterDestroying follows once for the whole subtree.
    for (GameObject* go : CollectAll(root)) {
        NotifyDestroying(systems, *go);
        for (Component* c : ComponentsOf(*go))
            NotifyDestroying(systems, *c);
    }
    NotifyAfterDestroying();
    Kill(root);
}

void Lifecycle::NotifyAfterDestroying() {
    m_world.ForEachSystem([](WorldSystem& system) {
        ExceptionGuard::Run(typeid(system), "AfterDestroying", [&] { system.AfterDestroying(); });
    });
}

void Lifecycle::Kill(GameObject& root) {
    if (!root.IsAlive())
        return;
    // Only the root is detached; its descendants still hang below it, so the collection that
    // follows finds them all. The local owner keeps the memory alive while they are marked.
    std::unique_ptr<GameObject> owned = root.Transform().TakeFromSiblings();
    m_runListsCompact = true;
    for (GameObject* go : CollectAll(root)) {
        for (Component* c : ComponentsOf(*go)) {
            c->MarkDead();
            c->m_dead = true;
        }
        go->Transform().MarkDead();
        go->MarkDead();
    }
    if (owned)
        m_deadObjects.push_back(std::move(owned));
}

void Lifecycle::FreeGraveyard() {
    // The update lists must not keep pointers to what is freed here.
    if (m_runListsCompact && m_runListDepth == 0)
        RefreshRunLists();
    // Destructors of components may touch Refs only; everything here is dead.
    std::vector<std::unique_ptr<GameObject>> objects = std::move(m_deadObjects);
    // Once in locals, the lists are freed when the function returns, in reverse order of
    // declaration: scenes, components, objects.
    std::vector<std::unique_ptr<Component>> components = std::move(m_deadComponents);
    std::vector<std::unique_ptr<Scene>> scenes = std::move(m_deadScenes);
    m_deadObjects.clear();
    m_deadComponents.clear();
    m_deadScenes.clear();
}

void Lifecycle::UnloadScene(Scene& scene) {
    for (GameObject* root : scene.GetRootGameObjects())
        DestroyNow(*root);
    // Roots a Destroyed hook added to the scene go without hooks; the
    // systems still hear of them, so nothing they run outlives its target.
    for (GameObject* root : scene.GetRootGameObjects())
        NotifyAndKill(*root);
    // Cleared after the hooks, which therefore still see the scene as loaded.
    scene.m_loaded = false;
    if (std::unique_ptr<Scene> owned = m_world.Scenes().Remove(scene)) {
        m_deadScenes.push_back(std::move(owned));
    }
}

void Lifecycle::DiscardAll() {
    SceneList& scenes = m_world.Scenes();
    for (Scene* scene : scenes.InLoadOrder()) {
        scene->m_loaded = false;
        for (GameObject* root : scene->GetRootGameObjects())
            NotifyAndKill(*root);
        if (std::unique_ptr<Scene> owned = scenes.Remove(*scene)) {
            m_deadScenes.push_back(std::move(owned));
        }
    }
    m_pendingStart.clear();
    m_destroyRequests.clear();
    m_delayed.clear();
    FreeGraveyard();
}

// --- per frame --------------------------------------------------------------

void Lifecycle::RunStarts() {
    // A component enabled by a Start hook lands in the emptied member list and waits for the next
    // RunStarts.
    std::vector<Ref<Component>> pending = std::move(m_pendingStart);
    m_pendingStart.clear();
    for (const Ref<Component>& ref : pending) {
        Component* c = ref.Get();
        if (!c)
            continue;
        // Cleared before the checks below: a component found disabled loses its entry here, and
        // enabling it later must be able to queue it again.
        c->m_startPending = false;
        if (c->m_started || !c->m_enabledState || c->m_destroyedRun)
            continue;
        c->m_started = true;
        m_runListsStale = true;
        ExceptionGuard::Run(*c, "Start", [&] { c->Start(); });
    }
}

// Walks the live containers without a snapshot, so fn must not change the hierarchy or the
// components. The callers here only read flags and store pointers.
template <typename Fn>
void Lifecycle::ForEachLoadedComponent(Fn&& fn) const {
    for (Scene* scene : m_world.Scenes().InLoadOrder()) {
        if (!scene->IsLoaded())
            continue;
        for (const auto& root : scene->m_roots) {
            VisitHierarchy(*root, IncludeInactive::No, [&](const GameObject& go) {
                for (const auto& c : go.m_components)
                    fn(*c);
                return false;
            });
        }
    }
}

std::vector<Component*> Lifecycle::CollectRunning(bool enabledOnly) const {
    std::vector<Component*> out;
    // The previous count serves as the size guess, which usually spares regrowth.
    out.reserve(m_lastRunningCount);
    ForEachLoadedComponent([&](Component& c) {
        if (c.m_started && (c.m_enabledState || !enabledOnly))
            out.push_back(&c);
    });
    m_lastRunningCount = out.size();
    return out;
}

template <typename Fn>
void Lifecycle::ForEachRunning(bool enabledOnly, const char* hook, Fn&& fn) {
    for (Component* c : CollectRunning(enabledOnly)) {
        if (!c->IsAlive() || !c->m_started)
            continue;
        // Checked again because a hook earlier in this walk may have disabled the component or
        // deactivated its object since the snapshot.
        if (enabledOnly ? !c->m_enabledState : !c->GameObject().ActiveInHierarchy())
            continue;
        ExceptionGuard::Run(*c, hook, [&] { fn(*c); });
    }
}

void Lifecycle::RefreshRunLists() {
    // One comparison covers any number of moves: if the counter went from 41 to 44, a single
    // rebuild picks up all three changes.
    if (m_orderSeen != Transform::s_orderChangeCount) {
        m_orderSeen = Transform::s_orderChangeCount;
        m_runListsStale = true;
    }
    // A rebuild applies the same conditions as compaction, so when both flags are set the rebuild
    // alone is enough and both can be cleared.
    if (m_runListsStale) {
        m_updateList.clear();
        m_lateUpdateList.clear();
        ForEachLoadedComponent([&](Component& c) {
            if (!c.m_started || !c.m_enabledState)
                return;
            if (!c.m_noUpdateHook)
                m_updateList.push_back(&c);
            if (!c.m_noLateUpdateHook)
                m_lateUpdateList.push_back(&c);
        });
    } else if (m_runListsCompact) {
        auto compact = [](std::vector<Component*>& list, bool Component::*noHook) {
            std::erase_if(list, [noHook](Component* c) {
                return !c->IsAlive() || !c->m_started || !c->m_enabledState || c->*noHook;
            });
        };
        compact(m_updateList, &Component::m_noUpdateHook);
        compact(m_lateUpdateList, &Component::m_noLateUpdateHook);
    }
    m_runListsStale = false;
    m_runListsCompact = false;
}

template <typename Fn>
void Lifecycle::RunList(std::vector<Component*>& list, bool Component::*noHook, const char* hook,
                        Fn&& fn) {
    if (m_runListDepth > 0) {
        // A hook stepped the loop: the outer walk owns the lists.
        ForEachRunning(true, hook, fn);
        return;
    }
    // Must come before the walk. Later hooks only raise flags, so a component missing from the
    // list joins at the next refresh, not in the middle of this walk.
    RefreshRunLists();
    ++m_runListDepth;
    // Index-based: nothing is added or removed until the walk is over.
    for (std::size_t i = 0; i < list.size(); ++i) {
        Component* c = list[i];
#if defined(__GNUC__) || defined(__clang__)
        // Components lie scattered on the heap: fetch a few ahead so large
        // scenes do not wait on memory for each one in turn.
        constexpr std::size_t kAhead = 16;
        // With 20 entries, the steps at i = 0 to 3 fetch entries 16 to 19, and later steps fetch
        // nothing.
        if (i + kAhead < list.size())
            __builtin_prefetch(list[i + kAhead]);
#endif
        if (c->m_dead || !c->m_started || !c->m_enabledState)
            continue;
        ExceptionGuard::Run(*c, hook, [&] { fn(*c); });
        // A component whose base hook just ran leaves before the next walk.
        if (c->*noHook)
            m_runListsCompact = true;
    }
    --m_runListDepth;
}

void Lifecycle::RunUpdates() {
    RunList(m_updateList, &Component::m_noUpdateHook, "Update", [](Component& c) { c.Update(); });
}

void Lifecycle::RunLateUpdates() {
    RunList(m_lateUpdateList, &Component::m_noLateUpdateHook, "LateUpdate",
            [](Component& c) { c.LateUpdate(); });
}

// Passing false reaches started components on active objects even if they are disabled, unlike
// Update; the focus and quit broadcasts do the same.
void Lifecycle::BroadcastPause(bool paused) {
    ForEachRunning(false, "ApplicationPause",
                   [paused](Component& c) { c.ApplicationPause(paused); });
}

void Lifecycle::BroadcastFocus(bool focused) {
    ForEachRunning(false, "ApplicationFocus",
                   [focused](Component& c) { c.ApplicationFocus(focused); });
}

void Lifecycle::BroadcastQuit() {
    ForEachRunning(false, "ApplicationQuit", [](Component& c) { c.ApplicationQuit(); });
}

}  // namespace engine
