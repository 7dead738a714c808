#pragma once

#include <cstddef>

namespace engine {

class Object;
class GameObject;

// The fixed phases of one frame, in the order Loop::Step runs them.
enum class FramePhase {
    Begin,       // frame count + 1, clocks advance, wall clock sampled
    Post,        // actions posted from other threads, queued log lines
    Scenes,      // pending async scene loads and unloads take effect
    Start,       // Start of components pending since the last frame
    Input,       // pointer and key events dispatched
    Tasks,       // due delays, frame waits, predicates, routine steps
    Update,      // Update hooks
    Animate,     // animators and clip players, then tweens
    Late,        // LateUpdate hooks
    Layout,      // dirty layouts rebuilt, canvases updated
    EndOfFrame,  // EndOfFrame waits resume
    Destroy,     // deferred destroys
    Render,      // the renderer draws
};

// A per-world service that the loop drives (tasks, tweens, animators, input,
// layout, ...). Systems are created on first use through World::System<S>()
// and live as long as their world, so the core knows none of them by name.
//
// Every hook is called on the main thread. A system guards its own items
// (one throwing task must not stop the others); the loop additionally guards
// each hook call.
class WorldSystem {
public:
    virtual ~WorldSystem() = default;

    // Called once per frame for every phase, after the core's own work of that
    // phase (for Post: after the main-thread queue is drained).
    virtual void OnPhase(FramePhase) {}

    // Destroy phase, step 3: called for each game object and each component of
    // a subtree being destroyed (after Disabled/Destroyed hooks, before its Refs
    // read null), so routines, owned tasks and tweens aimed at it stop.
    virtual void OnDestroying(Object&) {}

    // Destroy phase, end of step 3: every object and component of the subtree
    // (or the single component) has been through OnDestroying. Work that must
    // not run before everything aimed at the subtree has stopped goes here
    // (destroy tokens are cancelled here, after owned tasks were stopped).
    virtual void AfterDestroying() {}

    // Called for each game object of a subtree that stops being active in the
    // hierarchy (routines of its components stop).
    virtual void OnDeactivated(GameObject&) {}

    // Application::SetPaused changed the state, after the components'
    // ApplicationPause hooks (the key-value store saves on true).
    virtual void OnApplicationPause(bool /*paused*/) {}

    // Loop::Shutdown, after every scene was destroyed: the last call of a run.
    virtual void OnShutdown() {}

    // Order among systems within one phase: lower runs first. Animators run
    // before tweens in the animate phase, for instance.
    virtual int PhaseOrder() const { return 0; }

private:
    friend class World;

    // Position in the world's creation order, so that a walk over the
    // systems can tell those created while it runs.
    std::size_t m_creationIndex = 0;
};

}  // namespace engine
