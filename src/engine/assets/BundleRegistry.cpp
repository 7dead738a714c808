/*
 * Keeps a world's bundles in the order they were added; Add itself does not look for duplicate
 * names, so Bundles::Finish calls Find before it.
 */
#include "engine/assets/BundleRegistry.h"

#include <algorithm>

#include "engine/assets/Bundle.h"

namespace engine {

std::shared_ptr<Bundle> BundleRegistry::Find(std::string_view name) const {
    for (const auto& bundle : m_bundles) {
        if (bundle->Name() == name)
            return bundle;
    }
    return nullptr;
}

void BundleRegistry::Add(std::shared_ptr<Bundle> bundle) {
    m_bundles.push_back(std::move(bundle));
}

void BundleRegistry::Remove(const Bundle* bundle) {
    std::erase_if(m_bundles, [bundle](const auto& held) { return held.get() == bundle; });
}

}  // namespace engine
