/*
 * Fills and searches the list of server environments. It starts with two built-in entries, which
 * either the import form (UpdateFromJson) or the stored form (from_json) can replace.
 */
#include "platform/config/ConfigEnvs.h"

#include <string>

#include "platform/config/ConfigJson.h"

ConfigEnvs::ConfigEnvs() {
    envsList.emplace_back("QA", std::vector<ServerDetails>{}, true, false, "");
    envsList.emplace_back("Prod", std::vector<ServerDetails>{}, false, true, "");
}

// The first match in list order wins, so the order matters if several entries are marked.
const ServerEnvironment* ConfigEnvs::GetDefaultProd() const {
    for (const auto& env : envsList)
        if (env.defaultProd)
            return &env;
    return nullptr;
}

void ConfigEnvs::UpdateFromJson(const engine::Json& document) {
    const auto& envs = ConfigJson::Member(document, "Envs");
    if (!envs.is_array())
        return;
    // Built aside and moved in at the end: if an element throws, envsList keeps its former
    // content. An empty array leaves an empty list.
    std::vector<ServerEnvironment> list;
    for (const auto& element : envs) {
        ServerEnvironment env;
        env.UpdateFromJson(document, element);
        list.push_back(std::move(env));
    }
    envsList = std::move(list);
}

void to_json(engine::Json& out, const ConfigEnvs& envs) {
    // The key is written as it was read; whoever writes a file out of this
    // must treat it as a secret.
    out = engine::Json{{"_fetchUserProfileStatsFromJava", envs._fetchUserProfileStatsFromJava},
                       {"_dp", std::string(envs._dp.begin(), envs._dp.end())},
                       {"envsList", envs.envsList}};
}

void from_json(const engine::Json& in, ConfigEnvs& envs) {
    ConfigJson::Read(in, "_fetchUserProfileStatsFromJava", envs._fetchUserProfileStatsFromJava);
    std::string key;
    ConfigJson::Read(in, "_dp", key);
    envs._dp.assign(key.begin(), key.end());
    // A present key replaces the entries instead of adding to them; without the key the list stays
    // as it was.
    if (in.contains("envsList")) {
        envs.envsList.clear();
        ConfigJson::Read(in, "envsList", envs.envsList);
    }
}
