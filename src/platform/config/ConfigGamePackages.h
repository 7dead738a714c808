#pragma once

#include <vector>

#include "platform/config/Package.h"

#include <nlohmann/json.hpp>

// The game packages of the configuration (no run-time reader).
struct ConfigGamePackages {
    std::vector<Package> packagesList;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ConfigGamePackages, packagesList)
