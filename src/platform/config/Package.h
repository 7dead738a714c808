#pragma once

#include <string>
#include <utility>

#include "engine/data/Json.h"

// A game package of the configuration: name and version.
struct Package {
    std::string name;
    std::string version;

    Package() = default;
    Package(std::string name, std::string version)
        : name(std::move(name)), version(std::move(version)) {}
};

ENGINE_JSON_TYPE_WITH_DEFAULT(Package, name, version)
