/*
 * Keeps one class list for the process and builds each world's statuses from it. RegisterFactory
 * just appends to that list; the first call to Dict in a world runs the factories and files the
 * results by TabName. Lookups and overrides both go through Dict, so an override made first still
 * lands after the fill and replaces the filled entry.
 */
#include "lobby/tabs/TabStatusManager.h"

#include <utility>
#include <vector>

#include "engine/core/WorldScoped.h"
#include "lobby/tabs/ITabStatus.h"
#include "platform/logging/QuarloLogger.h"

namespace {

struct NamedClass {
    TabStatusManager::Tier tier;
    std::type_index type;
    TabStatusManager::Factory factory;
};

// The process's status classes, in naming order.
std::vector<NamedClass>& Classes() {
    static std::vector<NamedClass> classes;
    return classes;
}

// One world's registry.
struct Registry {
    TabStatusManager::StatusMap statuses;
};

}  // namespace

void TabStatusManager::RegisterFactory(Tier tier, std::type_index type, Factory factory) {
    if (!factory)
        return;
    // The type alone decides: naming a class again in another tier keeps its first tier.
    for (const NamedClass& named : Classes())
        if (named.type == type)
            return;
    Classes().push_back(NamedClass{tier, type, std::move(factory)});
}

TabStatusManager::StatusMap& TabStatusManager::Dict() {
    return engine::WorldScoped<Registry>::GetOrCreate([] {
               auto registry = std::make_unique<Registry>();
               // The list is in naming order, so each tier takes its own pass. emplace leaves an
               // existing name alone: a Game status named "Tables" stays when the Lobby one
               // follows.
               for (Tier tier : {Tier::Game, Tier::Platform, Tier::Lobby}) {
                   for (const NamedClass& named : Classes()) {
                       if (named.tier != tier)
                           continue;
                       std::shared_ptr<ITabStatus> status = named.factory();
                       if (status)
                           registry->statuses.emplace(status->TabName(), std::move(status));
                   }
               }
               return registry;
           })
        .statuses;
}

const TabStatusManager::StatusMap& TabStatusManager::tabStatusDict() {
    return Dict();
}

std::shared_ptr<ITabStatus> TabStatusManager::GetTabStatus(const std::string& tabName) {
    const StatusMap& statuses = Dict();
    const auto found = statuses.find(tabName);
    if (found == statuses.end()) {
        QuarloLogger::Error("No tab status mapped to name " + tabName);
        return nullptr;
    }
    return found->second;
}

void TabStatusManager::OverrideTabStatus(std::shared_ptr<ITabStatus> tabStatus) {
    if (!tabStatus)
        return;
    StatusMap& statuses = Dict();
    // Taken as a copy first, because tabStatus is moved into the map below.
    const std::string name = tabStatus->TabName();
    if (!statuses.contains(name))
        QuarloLogger::Warn("Tab Status Manager does not contain key " + name + " to override.");
    statuses[name] = std::move(tabStatus);
}
