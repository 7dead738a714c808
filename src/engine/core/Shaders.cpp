/*
 * Answers shader lookups by name from a set kept as a system of the current world.
 */
#include "engine/core/Shaders.h"

#include <set>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/core/WorldSystem.h"

namespace engine {

namespace {

struct DeclaredShaders : WorldSystem {
    std::set<std::string, std::less<>> names;
};

}  // namespace

std::string Shaders::Find(std::string_view name) {
    if (name.empty())
        return {};
    if (const auto* declared = World::Current().FindSystem<DeclaredShaders>();
        declared && !declared->names.empty() && !declared->names.contains(name))
        return {};
    // Reached for a declared name, or for any non-empty name while nothing is declared.
    Log::Debug("Shaders.Find(\"" + std::string(name) + "\") accepted; there are no shaders");
    return std::string(name);
}

// An empty name is ignored, so it cannot end the accept-everything state.
void Shaders::Register(std::string_view name) {
    if (!name.empty())
        World::Current().System<DeclaredShaders>().names.emplace(name);
}

}  // namespace engine
