/*
 * Drives a world through its frames. Run measures the time since its last pass and hands it to
 * Step, which moves the clocks in BeginFrame and then alternates the lifecycle's own work with
 * RunSystems for the matching phase. When a quit is requested, Run leaves its loop and calls
 * Shutdown. Apart from the shut-down flag the state lives in the world, so Step also works without
 * Run.
 */
#include "engine/core/Loop.h"

#include <algorithm>
#include <thread>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/ClockSource.h"
#include "engine/core/ExceptionGuard.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/MainThread.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneList.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"

namespace engine {

Loop::Loop(World& world) : m_world(world) {
    MainThread::MarkCurrentThreadAsMain();
}

bool Loop::Step(Duration dt) {
    if (m_world.App().paused)
        return false;
    Lifecycle& lifecycle = m_world.ObjectLifecycle();

    BeginFrame(dt);
    RunSystems(FramePhase::Begin);

    MainThread::Drain();
    RunSystems(FramePhase::Post);

    RunSystems(FramePhase::Scenes);

    lifecycle.RunStarts();
    RunSystems(FramePhase::Start);

    RunSystems(FramePhase::Input);
    RunSystems(FramePhase::Tasks);

    lifecycle.RunUpdates();
    RunSystems(FramePhase::Update);

    RunSystems(FramePhase::Animate);

    lifecycle.RunLateUpdates();
    RunSystems(FramePhase::Late);

    RunSystems(FramePhase::Layout);
    RunSystems(FramePhase::EndOfFrame);

    lifecycle.RunDestroyPhase();
    RunSystems(FramePhase::Destroy);
    // Comes after the systems' Destroy phase, so they run before the graveyard is freed.
    lifecycle.FreeGraveyard();

    Renderer& renderer = m_world.GetRenderer();
    ExceptionGuard::Run(typeid(renderer), "Render", [&] { renderer.Render(m_world); });
    RunSystems(FramePhase::Render);
    return true;
}

void Loop::BeginFrame(Duration dt) {
    FrameTimes& t = m_world.MutableTimes();
    // A negative delta becomes zero and a long stall is cut to the maximum. With timeScale 0.5, a
    // 20 ms frame that passes uncut adds 10 ms to time and 20 ms to unscaledTime.
    const Duration unscaled = std::clamp(dt, Duration::zero(), Time::MaximumDeltaTime);
    t.frameCount += 1;
    t.unscaledDeltaTime = unscaled;
    t.deltaTime = std::chrono::duration_cast<Duration>(std::chrono::duration<double, std::nano>(
        static_cast<double>(unscaled.count()) * t.timeScale));
    t.time += t.deltaTime;
    t.unscaledTime += unscaled;
    const ClockSource& clocks = m_world.Clocks();
    // Read from the clock rather than summed, so unlike unscaledTime it includes time that was
    // clamped away or spent paused.
    t.realtimeSinceStartup = clocks.Monotonic() - m_world.StartMonotonic();
    m_world.SetFrameUtc(clocks.NowUtc());
}

void Loop::RunSystems(FramePhase phase) {
    // Systems made during the phase join from the next one.
    m_world.ForEachSystem([&](WorldSystem& system) {
        ExceptionGuard::Run(typeid(system), "OnPhase", [&] { system.OnPhase(phase); });
    });
}

void Loop::Run() {
    using Wall = std::chrono::steady_clock;
    const ClockSource& clocks = m_world.Clocks();
    Duration last = clocks.Monotonic();
    Wall::time_point nextFrame = Wall::now();
    while (!m_world.App().quitRequested) {
        const int fps = m_world.App().targetFrameRate;
        if (fps > 0) {
            // Counting from the previous deadline keeps the average rate: at 50 fps, a frame that
            // wakes 3 ms late still has its next deadline 20 ms after the last one.
            nextFrame += std::chrono::duration_cast<Wall::duration>(Seconds(1.0 / fps));
            const Wall::time_point now = Wall::now();
            // After a long stall, pace from now instead of racing to catch up.
            if (nextFrame < now)
                nextFrame = now;
            std::this_thread::sleep_until(nextFrame);
        }
        const Duration now = m_world.Clocks().Monotonic();
        const Duration dt = now - last;
        // Updated before the pause check, so paused time is dropped instead of reaching the first
        // frame after the pause as one large delta.
        last = now;
        if (m_world.App().paused) {
            // Without a target rate nothing above has slept, and a paused loop would spin at full
            // speed.
            if (fps <= 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            continue;
        }
        Step(dt);
    }
    Shutdown();
}

void Loop::Shutdown() {
    if (m_shutDown)
        return;
    // Set before the quit hooks run, so a Shutdown call made from one of them returns at once.
    m_shutDown = true;
    Lifecycle& lifecycle = m_world.ObjectLifecycle();
    lifecycle.BroadcastQuit();
    m_world.App().quitting = true;
    for (Scene* scene : m_world.Scenes().InLoadOrder())
        lifecycle.UnloadScene(*scene);
    lifecycle.RunDestroyPhase();
    lifecycle.FreeGraveyard();
    m_world.ForEachSystem([](WorldSystem& system) {
        ExceptionGuard::Run(typeid(system), "OnShutdown", [&] { system.OnShutdown(); });
    });
}

}  // namespace engine
