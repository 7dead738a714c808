#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/WorldSystem.h"

namespace engine {

class Bundle;

// The bundles loaded in one world, in load order, behind Bundles::Loaded().
// Holds them until they are unloaded or the world ends. Main thread only.
class BundleRegistry : public WorldSystem {
public:
    // The loaded bundle of that name, or null.
    std::shared_ptr<Bundle> Find(std::string_view name) const;
    void Add(std::shared_ptr<Bundle> bundle);
    // Forgets the bundle; nothing when it is not here.
    void Remove(const Bundle* bundle);
    const std::vector<std::shared_ptr<Bundle>>& All() const { return m_bundles; }

private:
    std::vector<std::shared_ptr<Bundle>> m_bundles;
};

}  // namespace engine
