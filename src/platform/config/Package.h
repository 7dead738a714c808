#pragma once

#include <string>
#include <utility>

#include <nlohmann/json.hpp>

// A game package of the configuration: name and version.
struct Package {
    std::string name;
    std::string version;

    Package() = default;
    Package(std::string name, std::string version)
        : name(std::move(name)), version(std::move(version)) {}
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Package, name, version)
