#pragma once

#include <vector>

#include "platform/config/ControllerOverride.h"

#include <nlohmann/json.hpp>

// Controller overrides (no run-time reader).
struct ConfigControllerOverride {
    std::vector<ControllerOverride> overridesList;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ConfigControllerOverride, overridesList)
