#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/config/IConfigDeepCopyable.h"

#include "engine/data/Json.h"

// One server of an environment: the name features ask for it by, other names
// (aliases) it answers to, and its base address.
struct ServerDetails : IConfigDeepCopyable<ServerDetails> {
    std::vector<std::string> aliases;
    std::string host;
    std::string name;

    ServerDetails() = default;
    ServerDetails(std::string name, std::string host, std::vector<std::string> aliases = {})
        : aliases(std::move(aliases)), host(std::move(host)), name(std::move(name)) {}

    const std::string& Name() const { return name; }
    const std::string& Host() const { return host; }
    // A copy of the aliases.
    std::vector<std::string> Aliases() const { return aliases; }
    ServerDetails GetDeepCopy() const override { return *this; }
};

ENGINE_JSON_TYPE_WITH_DEFAULT(ServerDetails, aliases, host, name)
