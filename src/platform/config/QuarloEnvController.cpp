/*
 * Keeps a copy of the selected server environment and answers host look-ups from it through a
 * small cache. The constructor selects the default production environment by way of SetEnv, the
 * one place that changes the selection, empties the cache and raises OnEnvChange. An instance
 * created before the configuration is stored starts with no selection and stays so until a SetEnv
 * succeeds.
 */
#include "platform/config/QuarloEnvController.h"

#include <memory>
#include <utility>

#include "engine/core/WorldScoped.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/Prefs.h"
#include "platform/common/ActionUtilities.h"
#include "platform/config/QuarloConfigManager.h"
#include "platform/locator/QuarloControllers.h"
#include "platform/logging/QuarloLogger.h"

QuarloEnvController& QuarloEnvController::Instance() {
    return engine::WorldScoped<QuarloEnvController>::GetOrCreate(
        [] { return std::unique_ptr<QuarloEnvController>(new QuarloEnvController()); });
}

QuarloEnvController& QuarloControllers::Env() {
    return QuarloEnvController::Instance();
}

// A null configuration passes the check below, and SetEnv then returns false without selecting
// anything. Virtual calls made here run this class's own versions, not a subclass's overrides.
QuarloEnvController::QuarloEnvController() {
    const auto* config = QuarloConfigManager::QuarloConfig();
    if (config != nullptr && config->Envs().Envs().empty()) {
        QuarloLogger::Warn(
            "There are no environments configured in the GameConfig. This is probably not what you "
            "want.");
        return;
    }
    // A stored name from an earlier run is deliberately not consulted: every
    // start selects the default production environment.
    SetEnv(GetDefaultProd().value_or(std::string()));
}

std::optional<std::string> QuarloEnvController::GetDefaultProd() const {
    const auto* config = QuarloConfigManager::QuarloConfig();
    if (config == nullptr)
        return std::nullopt;
    const auto* prod = config->Envs().GetDefaultProd();
    if (prod == nullptr)
        return std::nullopt;
    return prod->Name();
}

bool QuarloEnvController::SetEnv(const std::string& newEnv) {
    const auto* config = QuarloConfigManager::QuarloConfig();
    if (config == nullptr)
        return false;
    // When two environments share a name, the first in the list wins.
    const ServerEnvironment* found = nullptr;
    for (const auto& env : config->Envs().Envs()) {
        if (env.Name() == newEnv) {
            found = &env;
            break;
        }
    }
    if (found == nullptr) {
        QuarloLogger::Error("Unable to find env with name " + newEnv + ". Not switching envs.");
        return false;
    }
    // Copied rather than pointed to, so the selection survives the manager replacing its
    // configuration.
    currentEnv = *found;
    QuarloLogger::Debug("Swapped to env " + currentEnv->Name());
    // The preferences store belongs to a world, so without one the selection is made but not
    // saved.
    if (engine::World::HasCurrent())
        engine::Prefs::Store().SetString(CURRENT_ENV_KEY, currentEnv->Name());
    // Has to come before the event: subscribers re-read their hosts while it runs and would
    // otherwise get those of the previous environment.
    serverNameToHost.clear();
    ActionUtilities::SafeInvoke(OnEnvChange);
    return true;
}

// Each server is tested by name and then by aliases before the next one is looked at. If the first
// server has the alias "X" and the second is named "X", asking for "X" gives the first one's host.
std::optional<std::string> QuarloEnvController::GetServerHost(const std::string& name) {
    if (!currentEnv) {
        QuarloLogger::Warn("Trying to get the server host for " + name +
                           " but there is no currently selected environment.");
        return std::nullopt;
    }
    if (const auto it = serverNameToHost.find(name); it != serverNameToHost.end())
        return it->second;
    for (const auto& server : currentEnv->servers) {
        bool matches = server.name == name;
        for (std::size_t i = 0; !matches && i < server.aliases.size(); ++i)
            matches = server.aliases[i] == name;
        if (matches) {
            serverNameToHost[name] = server.host;
            return server.host;
        }
    }
    return std::nullopt;
}

// With nothing selected this is false, so false alone does not prove that production is selected.
bool QuarloEnvController::IsQAEnv() const {
    return currentEnv && !currentEnv->DefaultProd();
}

std::optional<std::string> QuarloEnvController::Current() const {
    if (!currentEnv)
        return std::nullopt;
    return currentEnv->Name();
}

const ServerEnvironment* QuarloEnvController::CurrentEnv() const {
    return currentEnv ? &*currentEnv : nullptr;
}

std::optional<std::string> QuarloEnvController::GetCurrentCloudEnvID() const {
    if (!currentEnv) {
        QuarloLogger::Warn("There is no currently selected environment: no cloud environment id.");
        return std::nullopt;
    }
    return currentEnv->CloudEnvID();
}
