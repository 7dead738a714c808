#pragma once

#include <optional>
#include <string>
#include <unordered_map>

#include "engine/events/Event.h"
#include "platform/config/ServerEnvironment.h"

// The current server environment and the look-up of server hosts by name
// ("User", "REST_PHP", "REST_JAVA", "CDN", "Localization", "Bonuses",
// "Missions", "Goods", "Game", "Collectibles", "Avatar", "Race", "IMS",
// "Energy", "Crafting").
//
// A lazy singleton (Instance(), normally through QO::C().Env()). On creation
// it selects the configuration's default production environment; SetEnv
// selects another by name, stores the name under "QuarloEnv_CurrentEnv" (in
// the world's engine::Prefs store) and
// raises OnEnvChange, whose subscribers run one by one through the guarded
// invoke (one that throws is logged and the others still run). Holders of
// hosts re-read them when it fires.
//
// Hosts are resolved by a server's name first, then its aliases, in list
// order (exact case); answers are cached until the next selection, unknown
// names are not.
//
// Process-wide; forgotten when a world is destroyed (tests). Main thread only.
class QuarloEnvController {
public:
    static constexpr const char* CURRENT_ENV_KEY = "QuarloEnv_CurrentEnv";

    // The singleton, created on first use.
    static QuarloEnvController& Instance();

    virtual ~QuarloEnvController() = default;
    QuarloEnvController(const QuarloEnvController&) = delete;
    QuarloEnvController& operator=(const QuarloEnvController&) = delete;

    // The host of the server named (or aliased) name in the current
    // environment; nullopt, with a Warn line when nothing is selected, when
    // no server answers to the name.
    virtual std::optional<std::string> GetServerHost(const std::string& name);
    // Selects the environment named newEnv (exact case). False, with an Error
    // line, when there is no configuration or no such environment; the
    // previous selection then stays.
    virtual bool SetEnv(const std::string& newEnv);
    // The name of the default production environment, or nullopt.
    virtual std::optional<std::string> GetDefaultProd() const;

    // True when an environment is selected and it is not default production.
    bool IsQAEnv() const;
    // The selected environment's name, or nullopt.
    std::optional<std::string> Current() const;
    // The selected environment, or null. Valid until the next SetEnv.
    const ServerEnvironment* CurrentEnv() const;
    // The selected environment's cloud id; nullopt with a Warn line when
    // nothing is selected.
    std::optional<std::string> GetCurrentCloudEnvID() const;

    engine::Event<> OnEnvChange;

protected:
    QuarloEnvController();

private:
    std::optional<ServerEnvironment> currentEnv;
    std::unordered_map<std::string, std::string> serverNameToHost;
};
