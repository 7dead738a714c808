#pragma once

#include <string>

#include <nlohmann/json.hpp>

// Attribution settings (no run-time reader). The dev key is a secret and is
// never logged.
struct ConfigTracking {
    std::string attributionDevKey;
    std::string iOSAppId;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ConfigTracking, attributionDevKey, iOSAppId)
