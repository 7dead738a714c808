#pragma once

#include <cstdint>
#include <vector>

#include "engine/data/Json.h"

#include "platform/config/ServerEnvironment.h"

// The environments section of the configuration: the server environments in
// order, the switch for fetching profile statistics from the game server,
// and the key material of the REST request signature.
//
// The key bytes are a secret: they come from the configuration file (or its
// override, see QuarloConfigManager), go only to the REST client, and are
// never logged or shown.
struct ConfigEnvs {
    bool _fetchUserProfileStatsFromJava = true;
    std::vector<uint8_t> _dp;
    // Two empty environments, "QA" and "Prod", until filled.
    std::vector<ServerEnvironment> envsList;

    ConfigEnvs();

    const std::vector<ServerEnvironment>& Envs() const { return envsList; }
    const std::vector<uint8_t>& Dp() const { return _dp; }
    bool FetchUserProfileStatsFromJava() const { return _fetchUserProfileStatsFromJava; }

    // The first environment marked default production, or null. The pointer
    // lives as long as this section is unchanged.
    const ServerEnvironment* GetDefaultProd() const;

    ConfigEnvs DeepCopy() const { return *this; }

    // The import form: a top-level "Envs" array replaces the list, one
    // environment per element (see ServerEnvironment::UpdateFromJson);
    // anything else leaves the list alone. Throws engine::Json::exception.
    void UpdateFromJson(const engine::Json& document);
};

// The configuration file's form: "_fetchUserProfileStatsFromJava" (bool),
// "_dp" (the key as text; its UTF-8 bytes are the key) and "envsList".
void to_json(engine::Json& out, const ConfigEnvs& envs);
void from_json(const engine::Json& in, ConfigEnvs& envs);
