#pragma once

#include <vector>

#include "platform/config/Package.h"

#include "engine/data/Json.h"

// The game packages of the configuration (no run-time reader).
struct ConfigGamePackages {
    std::vector<Package> packagesList;
};

ENGINE_JSON_TYPE_WITH_DEFAULT(ConfigGamePackages, packagesList)
