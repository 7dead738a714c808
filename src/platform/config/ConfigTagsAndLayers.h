#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// Project layer names (no run-time reader).
struct ConfigTagsAndLayers {
    std::vector<std::string> layerNames;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ConfigTagsAndLayers, layerNames)
