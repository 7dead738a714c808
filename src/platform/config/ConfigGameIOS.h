#pragma once

#include <string>

#include "engine/data/Json.h"

// iOS URL schemes; no run-time reader.
struct ConfigGameIOS {
    std::string googleSignInUrlScheme;
    std::string attributionUrlScheme;
};

ENGINE_JSON_TYPE_WITH_DEFAULT(ConfigGameIOS, googleSignInUrlScheme, attributionUrlScheme)
