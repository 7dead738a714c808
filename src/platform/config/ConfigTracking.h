#pragma once

#include <string>

#include "engine/data/Json.h"

// Attribution settings (no run-time reader). The dev key is a secret and is
// never logged.
struct ConfigTracking {
    std::string attributionDevKey;
    std::string iOSAppId;
};

ENGINE_JSON_TYPE_WITH_DEFAULT(ConfigTracking, attributionDevKey, iOSAppId)
