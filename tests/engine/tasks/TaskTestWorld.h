#pragma once

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>

#include "engine/core/Duration.h"
#include "engine/core/ManualClock.h"
#include "engine/core/World.h"
#include "engine/core/WorldSystem.h"
#include "engine/tasks/TaskScheduler.h"

// A small stand-in for the frame loop: a fresh World whose clocks advance per
// Step like the loop's begin phase (deltas clamped to 1/3 s, scaled by the
// time scale, real time unclamped), then every phase in order, the task
// scheduler after the hook that stands for the core's own work of the phase.
class TaskTestWorld {
public:
    TaskTestWorld() : m_world(std::make_unique<engine::World>()) {
        auto clock = std::make_unique<engine::ManualClock>();
        m_clock = clock.get();
        m_world->SetClockSource(std::move(clock));
    }

    engine::World& World() { return *m_world; }
    engine::TaskScheduler& Scheduler() { return m_world->System<engine::TaskScheduler>(); }
    int64_t Frame() const { return m_world->Times().frameCount; }
    engine::FramePhase Phase() const { return m_phase; }

    void SetTimeScale(double scale) { m_world->MutableTimes().timeScale = scale; }

    // Runs at the start of every phase, before the scheduler's part of it.
    void OnPhase(std::function<void(engine::FramePhase)> hook) { m_hook = std::move(hook); }

    void Step(engine::Duration dt = engine::Seconds(0.1)) {
        engine::FrameTimes& t = m_world->MutableTimes();
        t.frameCount += 1;
        t.unscaledDeltaTime = std::min(dt, engine::Duration(333'333'333));
        t.deltaTime =
            std::chrono::duration_cast<engine::Duration>(t.unscaledDeltaTime * t.timeScale);
        t.time += t.deltaTime;
        t.unscaledTime += t.unscaledDeltaTime;
        t.realtimeSinceStartup += dt;
        m_clock->Advance(dt);
        for (int p = 0; p <= static_cast<int>(engine::FramePhase::Render); ++p) {
            m_phase = static_cast<engine::FramePhase>(p);
            if (m_hook)
                m_hook(m_phase);
            Scheduler().OnPhase(m_phase);
        }
    }
    void StepFrames(int n, engine::Duration dt = engine::Seconds(0.1)) {
        for (int i = 0; i < n; ++i)
            Step(dt);
    }
    // Real time passes without a frame (a hitch, the background).
    void AdvanceRealtime(engine::Duration d) {
        m_world->MutableTimes().realtimeSinceStartup += d;
        m_clock->Advance(d);
    }

    // Ends the world early, as a test of teardown with work pending.
    void DestroyWorld() {
        m_clock = nullptr;
        m_world.reset();
    }

private:
    std::unique_ptr<engine::World> m_world;
    engine::ManualClock* m_clock = nullptr;  // owned by the world
    std::function<void(engine::FramePhase)> m_hook;
    engine::FramePhase m_phase = engine::FramePhase::Render;
};
