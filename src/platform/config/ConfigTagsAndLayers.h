#pragma once

#include <string>
#include <vector>

#include "engine/data/Json.h"

// Project layer names (no run-time reader).
struct ConfigTagsAndLayers {
    std::vector<std::string> layerNames;
};

ENGINE_JSON_TYPE_WITH_DEFAULT(ConfigTagsAndLayers, layerNames)
