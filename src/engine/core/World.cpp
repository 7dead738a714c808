#include "engine/core/World.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace engine {

namespace {
World* g_current = nullptr;
}

World::World() : m_previous(g_current) { g_current = this; }

World::~World() {
    // Systems go first, newest first, while the world is still current.
    while (!m_systems.empty()) m_systems.pop_back();
    if (g_current == this) g_current = m_previous;
}

World& World::Current() {
    if (!g_current) {
        std::fputs("engine::World::Current() called with no world alive\n", stderr);
        std::abort();
    }
    return *g_current;
}

bool World::HasCurrent() { return g_current != nullptr; }

void World::AddSystem(std::type_index type, std::unique_ptr<WorldSystem> system) {
    WorldSystem* raw = system.get();
    m_systems.push_back(std::move(system));
    m_systemsByType.emplace(type, raw);
    m_systemsInOrder.push_back(raw);
    std::stable_sort(m_systemsInOrder.begin(), m_systemsInOrder.end(),
                     [](WorldSystem* a, WorldSystem* b) { return a->PhaseOrder() < b->PhaseOrder(); });
}

}  // namespace engine
