#pragma once

#include <cstdint>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/ClockSource.h"
#include "engine/core/Duration.h"
#include "engine/core/Screen.h"
#include "engine/core/WorldSystem.h"
#include "engine/events/Event.h"

namespace engine {

class Lifecycle;
class SceneList;
class Renderer;

// The clocks of the current frame, as the loop advanced them in its begin
// phase. Scaled and unscaled deltas are clamped to the maximum delta; real
// time is not.
struct FrameTimes {
    int64_t frameCount = 0;
    Duration deltaTime{0};          // scaled
    Duration unscaledDeltaTime{0};  // unclamped by time scale, clamped by MaximumDeltaTime
    Duration time{0};               // scaled, since start
    Duration unscaledTime{0};
    Duration realtimeSinceStartup{0};  // monotonic; counts the background
    double timeScale = 1.0;
};

// All engine state of one running program (objects, scenes, systems, clocks).
// The app makes one; tests make one per test, scene registrations with it.
// Process-wide registries (component types, template registrations) outlive it.
//
// Destroying a world frees every object without running component hooks
// (systems still hear OnDestroying; use Loop::Shutdown for the orderly end of
// a run), then the systems, drops posted main-thread work, and raises OnReset.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world that is current on this process (the last one constructed and
    // not yet destroyed). Calling Current() with none alive is a programming
    // error and aborts with a message.
    static World& Current();
    static bool HasCurrent();

    // True while the world is being destroyed: systems that hear OnDestroying
    // then drop what they run without running more game code.
    bool IsTearingDown() const { return m_tearingDown; }

    const FrameTimes& Times() const { return m_times; }
    FrameTimes& MutableTimes() { return m_times; }

    // The world's instance of system S, created on first use. S derives from
    // WorldSystem and is default-constructible.
    template <typename S>
    S& System() {
        auto it = m_systemsByType.find(std::type_index(typeid(S)));
        if (it != m_systemsByType.end())
            return static_cast<S&>(*it->second);
        auto owned = std::make_unique<S>();
        S& ref = *owned;
        AddSystem(std::type_index(typeid(S)), std::move(owned));
        return ref;
    }
    // The system if it was created already, else nullptr.
    template <typename S>
    S* FindSystem() const {
        auto it = m_systemsByType.find(std::type_index(typeid(S)));
        return it == m_systemsByType.end() ? nullptr : static_cast<S*>(it->second);
    }

    // Systems in phase order (stable by creation among equal orders).
    const std::vector<WorldSystem*>& Systems() const { return m_systemsInOrder; }
    // Calls fn(WorldSystem&) for each system in phase order without copying
    // the list. Systems created during the walk join from the next walk; the
    // walk continues after the system it just called, wherever the insertion
    // moved it.
    template <typename Fn>
    void ForEachSystem(Fn&& fn) {
        const std::size_t known = m_systems.size();
        std::size_t seen = m_systemsInOrder.size();
        for (std::size_t i = 0; i < m_systemsInOrder.size(); ++i) {
            WorldSystem* system = m_systemsInOrder[i];
            if (system->m_creationIndex >= known)
                continue;
            fn(*system);
            if (m_systemsInOrder.size() != seen) {
                seen = m_systemsInOrder.size();
                i = IndexInOrder(system);
            }
        }
    }

    // Raised at the end of every world's destruction, so that process-wide
    // game state (singleton Instance statics, class-wide registries) can
    // clear itself between tests. Process-wide; subscribers stay.
    static Event<>& OnReset();

    // --- state behind the engine's static facades ------------------------
    engine::Lifecycle& ObjectLifecycle() { return *m_lifecycle; }
    SceneList& Scenes() { return *m_scenes; }
    const SceneList& Scenes() const { return *m_scenes; }

    // The clock source (SystemClock until replaced). Replacing it restarts
    // real time since startup at zero.
    const ClockSource& Clocks() const { return *m_clock; }
    void SetClockSource(std::unique_ptr<ClockSource> source);
    Duration StartMonotonic() const { return m_startMonotonic; }
    // The wall clock (UTC) as sampled in this frame's begin phase.
    std::chrono::system_clock::time_point FrameUtc() const { return m_frameUtc; }
    void SetFrameUtc(std::chrono::system_clock::time_point utc) { m_frameUtc = utc; }

    ScreenState& ScreenInfo() { return m_screen; }
    const ScreenState& ScreenInfo() const { return m_screen; }
    ApplicationState& App() { return m_app; }
    const ApplicationState& App() const { return m_app; }

    // The renderer of the render phase (a NullRenderer until replaced; a null
    // argument restores it).
    Renderer& GetRenderer() { return *m_renderer; }
    void SetRenderer(std::unique_ptr<Renderer> renderer);

private:
    void AddSystem(std::type_index type, std::unique_ptr<WorldSystem> system);
    std::size_t IndexInOrder(const WorldSystem* system) const;

    FrameTimes m_times;
    std::vector<std::unique_ptr<WorldSystem>> m_systems;
    std::unordered_map<std::type_index, WorldSystem*> m_systemsByType;
    std::vector<WorldSystem*> m_systemsInOrder;
    World* m_previous = nullptr;
    bool m_tearingDown = false;
    std::unique_ptr<ClockSource> m_clock;
    Duration m_startMonotonic{0};
    std::chrono::system_clock::time_point m_frameUtc;
    ScreenState m_screen;
    ApplicationState m_app;
    std::unique_ptr<Renderer> m_renderer;
    std::unique_ptr<SceneList> m_scenes;
    std::unique_ptr<engine::Lifecycle> m_lifecycle;
};

}  // namespace engine
