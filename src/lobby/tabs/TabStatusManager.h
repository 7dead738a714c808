#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>

class ITabStatus;

// The registry of the lobby tabs' statuses by tab name, at most one status
// per name.
//
// There is no discovery of classes in C++: each layer names its status
// classes at program set-up, from its registration function, in its tier.
// The registry of a world is filled on its first use with one new status
// of every named class, tier by tier (the game's, then the platform's, then
// the lobby module's; within a tier in naming order), and the first status
// of a name stays. So the game's status of a name wins over the platform's
// and the platform's over the lobby module's, whichever registration
// function ran first. OverrideTabStatus replaces a status later.
//
//   TabStatusManager::RegisterStatus<TablesTabStatus>(TabStatusManager::Tier::Lobby);
//   if (auto status = TabStatusManager::GetTabStatus("Tables")) status->Initialize();
//
// The class list is the process's (naming a class again changes nothing); a
// class named after a world's first use joins the registries of later
// worlds. The statuses belong to the world's registry and go with it. Main
// thread only.
class TabStatusManager {
public:
    enum class Tier { Game = 0, Platform = 1, Lobby = 2 };
    using Factory = std::function<std::shared_ptr<ITabStatus>()>;
    using StatusMap = std::map<std::string, std::shared_ptr<ITabStatus>>;

    TabStatusManager() = delete;

    // Names the status class T (made with its parameterless constructor) in
    // tier.
    template <typename T>
    static void RegisterStatus(Tier tier) {
        RegisterFactory(tier, std::type_index(typeid(T)), [] { return std::make_shared<T>(); });
    }
    static void RegisterFactory(Tier tier, std::type_index type, Factory factory);

    // The status of the name; none with the Error line "No tab status mapped
    // to name " and the name when there is none.
    static std::shared_ptr<ITabStatus> GetTabStatus(const std::string& tabName);
    // Puts the status under its own TabName, replacing the one there; a name
    // not registered before is added with the Warn line "Tab Status Manager
    // does not contain key {name} to override.". A null status does nothing.
    static void OverrideTabStatus(std::shared_ptr<ITabStatus> tabStatus);
    // The registry of the current world, filled when first used.
    static const StatusMap& tabStatusDict();

private:
    static StatusMap& Dict();
};
