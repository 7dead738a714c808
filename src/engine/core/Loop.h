#pragma once

#include "engine/core/Duration.h"
#include "engine/core/WorldSystem.h"

namespace engine {

class World;

// The frame loop of a world. Step runs one frame in fixed phases: begin
// (frame count, clocks), post (main-thread queue), scenes, start, input,
// tasks, update, animate, late, layout, end of frame, destroy, render. In each
// phase the core does its own work first, then every world system's
// OnPhase(phase) runs, in system order. Every call is guarded: an exception
// becomes one Error line and the frame goes on.
//
// Tests drive Step directly with a manual clock; the app calls Run. Main
// thread only; the loop marks the thread that constructs it as the main one.
class Loop {
public:
    explicit Loop(World& world);
    Loop(const Loop&) = delete;
    Loop& operator=(const Loop&) = delete;

    // Runs one frame with frame delta `dt` (clamped to MaximumDeltaTime for
    // game time). Real time is read from the world's clock source. Returns
    // false, running nothing, while the application is paused.
    bool Step(Duration dt = Duration(16'666'667));

    // Repeats Step with the clock source's monotonic deltas, paced by
    // Application::TargetFrameRate, until Application::Quit; frames stop
    // while paused. Then runs Shutdown and returns.
    void Run();

    // The orderly end of a run: ApplicationQuit hooks, then IsQuitting reads
    // true, then every scene (the persistent one too) is destroyed by the
    // destroy-phase rules, then the systems hear OnShutdown (the key-value
    // store is saved). Runs once; later calls do nothing.
    void Shutdown();

private:
    void BeginFrame(Duration dt);
    void RunSystems(FramePhase phase);

    World& m_world;
    bool m_shutDown = false;
};

}  // namespace engine
