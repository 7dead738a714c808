#include "engine/core/World.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engine/core/Lifecycle.h"
#include "engine/core/MainThread.h"
#include "engine/core/Random.h"
#include "engine/core/SceneList.h"
#include "engine/core/SystemClock.h"
#include "engine/render/NullRenderer.h"

namespace engine {

namespace {
World* g_current = nullptr;
}

World::World()
    : m_previous(g_current),
      m_clock(std::make_unique<SystemClock>()),
      m_renderer(std::make_unique<NullRenderer>()),
      m_scenes(std::make_unique<SceneList>()),
      m_lifecycle(std::make_unique<engine::Lifecycle>(*this)) {
    m_startMonotonic = m_clock->Monotonic();
    m_frameUtc = m_clock->NowUtc();
    g_current = this;
    // A fresh sequence per run; tests seed again with a fixed value.
    Random::Seed(static_cast<uint64_t>(m_frameUtc.time_since_epoch().count()));
}

World::~World() {
    m_tearingDown = true;
    // Objects first, while the systems can still hear OnDestroying for them.
    m_lifecycle->DiscardAll();
    // Systems go next, newest first, while the world is still current.
    // Each leaves the look-up tables before it is freed, so a destructor that
    // asks for a system never gets one already gone.
    while (!m_systems.empty()) {
        std::unique_ptr<WorldSystem> last = std::move(m_systems.back());
        m_systems.pop_back();
        std::erase(m_systemsInOrder, last.get());
        std::erase_if(m_systemsByType,
                      [&](const auto& entry) { return entry.second == last.get(); });
        last.reset();
    }
    MainThread::Clear();
    OnReset().Invoke();
    if (g_current == this)
        g_current = m_previous;
}

World& World::Current() {
    if (!g_current) {
        std::fputs("engine::World::Current() called with no world alive\n", stderr);
        std::abort();
    }
    return *g_current;
}

bool World::HasCurrent() {
    return g_current != nullptr;
}

Event<>& World::OnReset() {
    static Event<> onReset;
    return onReset;
}

void World::SetClockSource(std::unique_ptr<ClockSource> source) {
    if (!source)
        return;
    m_clock = std::move(source);
    m_startMonotonic = m_clock->Monotonic();
    m_frameUtc = m_clock->NowUtc();
}

void World::SetRenderer(std::unique_ptr<Renderer> renderer) {
    m_renderer = renderer ? std::move(renderer) : std::make_unique<NullRenderer>();
}

void World::AddSystem(std::type_index type, std::unique_ptr<WorldSystem> system) {
    WorldSystem* raw = system.get();
    raw->m_creationIndex = m_systems.size();
    m_systems.push_back(std::move(system));
    m_systemsByType.emplace(type, raw);
    m_systemsInOrder.push_back(raw);
    std::stable_sort(
        m_systemsInOrder.begin(), m_systemsInOrder.end(),
        [](WorldSystem* a, WorldSystem* b) { return a->PhaseOrder() < b->PhaseOrder(); });
}

std::size_t World::IndexInOrder(const WorldSystem* system) const {
    const auto it = std::find(m_systemsInOrder.begin(), m_systemsInOrder.end(), system);
    return static_cast<std::size_t>(it - m_systemsInOrder.begin());
}

}  // namespace engine
