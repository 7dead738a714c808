/*
 * Wraps a list of controller overrides so that it can be stored as one JSON section.
 */
#pragma once

#include <vector>

#include "platform/config/ControllerOverride.h"

#include "engine/data/Json.h"

// Controller overrides (no run-time reader).
struct ConfigControllerOverride {
    std::vector<ControllerOverride> overridesList;
};

ENGINE_JSON_TYPE_WITH_DEFAULT(ConfigControllerOverride, overridesList)
