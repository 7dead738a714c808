#pragma once

#include <cstdint>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Duration.h"
#include "engine/core/WorldSystem.h"

namespace engine {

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
// The app makes one; tests make a fresh one per test. Process-wide registries
// (component types, scene and template registrations) outlive worlds.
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

    const FrameTimes& Times() const { return m_times; }
    FrameTimes& MutableTimes() { return m_times; }

    // The world's instance of system S, created on first use. S derives from
    // WorldSystem and is default-constructible.
    template <typename S>
    S& System() {
        auto it = m_systemsByType.find(std::type_index(typeid(S)));
        if (it != m_systemsByType.end()) return static_cast<S&>(*it->second);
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

private:
    void AddSystem(std::type_index type, std::unique_ptr<WorldSystem> system);

    FrameTimes m_times;
    std::vector<std::unique_ptr<WorldSystem>> m_systems;
    std::unordered_map<std::type_index, WorldSystem*> m_systemsByType;
    std::vector<WorldSystem*> m_systemsInOrder;
    World* m_previous = nullptr;
};

}  // namespace engine
