#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Duration.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

class World;
class Object;
class GameObject;
class Component;
class Scene;
class WorldSystem;

// The world's bookkeeping of component hooks: which components wait for
// Start, which objects wait for the destroy phase, and the graveyard of
// destroyed objects whose memory is freed at the end of the destroy phase.
// Engine-internal; game code uses GameObject, Component and Destroy.
//
// Hooks run in hierarchy order over snapshots: a hook may create, move,
// activate or destroy objects without disturbing the walk that called it.
// Memory is only freed in FreeGraveyard, so pointers in a snapshot stay
// valid for the whole phase; liveness is checked before each call.
//
// Update and LateUpdate run over kept lists of the running components that
// have such a hook, in hierarchy order, so a frame visits only those. The
// lists never change during their phase: a component leaving (disabled,
// destroyed, found to have no hook) is dropped by compaction before the next
// phase, and one joining (started, enabled again) or a move in the hierarchy
// order marks them stale, which rebuilds them from the tree before the next
// phase. A steady frame builds and allocates nothing.
class Lifecycle {
public:
    explicit Lifecycle(World& world);
    ~Lifecycle();
    Lifecycle(const Lifecycle&) = delete;
    Lifecycle& operator=(const Lifecycle&) = delete;

    // `root` has just become active in the hierarchy: Created (first time)
    // and Enabled run for its active subtree, in hierarchy order.
    void Activate(GameObject& root);
    // The objects of `root`'s subtree that are active in the hierarchy, in
    // hierarchy order (take it before a change that deactivates them).
    static std::vector<GameObject*> CollectActive(GameObject& root);
    // These objects were active and may not be any more: Disabled runs for
    // those that are not, then the systems hear OnDeactivated.
    void Deactivate(const std::vector<GameObject*>& wereActive);
    void ComponentAdded(Component& component);
    void EnabledFlagChanged(Component& component);

    void RequestDestroy(GameObject& object);
    void RequestDestroy(Component& component);
    // Due in scaled time; a delay <= 0 is an immediate request.
    void RequestDestroy(Object& target, Duration delay);
    // Runs the destroy rules for `root`'s subtree now (scene unload, quit).
    void DestroyNow(GameObject& root);
    // Handles the requests of this frame and the delayed ones that are due,
    // and those the hooks add, until none are left.
    void RunDestroyPhase();
    void FreeGraveyard();
    // Destroys the scene's roots by the destroy rules, marks the scene
    // unloaded and takes it out of the world (freed with the graveyard).
    void UnloadScene(Scene& scene);
    // Marks every object of every scene dead and frees them without running
    // hooks (the systems still hear OnDestroying). World teardown.
    void DiscardAll();

    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    void BroadcastPause(bool paused);
    void BroadcastFocus(bool focused);
    void BroadcastQuit();

private:
    struct DelayedDestroy {
        Ref<Object> target;
        Duration due;
    };

    void RunCreatedAndEnabled(Component& component);
    void RunDisabled(Component& component);
    void DestroyComponentNow(Component& component);
    void NotifyDestroying(Object& object);
    void NotifyDestroying(const std::vector<WorldSystem*>& systems, Object& object);
    void NotifyAfterDestroying();
    void Kill(GameObject& root);
    // Destroy steps 3 and 4 for a subtree whose hooks have run (or must not):
    // every system hears of each object and component, then Refs read null.
    void NotifyAndKill(GameObject& root);
    // Started components on active objects of every loaded scene, in update
    // order; enabledOnly keeps those that are also enabled.
    // Calls fn(Component&) for every component on the active objects of the
    // loaded scenes, in load and hierarchy order.
    template <typename Fn>
    void ForEachLoadedComponent(Fn&& fn) const;
    std::vector<Component*> CollectRunning(bool enabledOnly) const;
    template <typename Fn>
    void ForEachRunning(bool enabledOnly, const char* hook, Fn&& fn);
    // Brings the update lists up to date: rebuilt when stale, else compacted
    // when some entry left.
    void RefreshRunLists();
    template <typename Fn>
    void RunList(std::vector<Component*>& list, bool Component::*noHook, const char* hook, Fn&& fn);

    World& m_world;
    // Held as Refs: an entry may outlive its target (a scene unload kills
    // it first) and the graveyard frees memory between frames.
    std::vector<Ref<Component>> m_pendingStart;
    std::vector<Ref<Object>> m_destroyRequests;
    std::vector<DelayedDestroy> m_delayed;
    std::vector<std::unique_ptr<GameObject>> m_deadObjects;
    std::vector<std::unique_ptr<Component>> m_deadComponents;
    std::vector<std::unique_ptr<Scene>> m_deadScenes;
    mutable std::size_t m_lastRunningCount = 0;
    std::vector<Component*> m_updateList;
    std::vector<Component*> m_lateUpdateList;
    bool m_runListsStale = true;
    bool m_runListsCompact = false;
    std::uint64_t m_orderSeen = 0;
    int m_runListDepth = 0;  // > 0 while a list is being walked
};

}  // namespace engine
