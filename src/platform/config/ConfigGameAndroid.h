#pragma once

#include <string>

#include "engine/data/Json.h"

// Android build signing and icon settings; no run-time reader. The two
// passwords are secrets of the build: they come from the configuration file
// and are never logged.
struct ConfigGameAndroid {
    std::string adaptiveIconBackPath;
    std::string adaptiveIconFrontPath;
    std::string keyAliasName;
    std::string keyAliasPass;
    std::string keyStoreName;
    std::string keyStorePass;
};

ENGINE_JSON_TYPE_WITH_DEFAULT(ConfigGameAndroid, adaptiveIconBackPath, adaptiveIconFrontPath,
                              keyAliasName, keyAliasPass, keyStoreName, keyStorePass)
