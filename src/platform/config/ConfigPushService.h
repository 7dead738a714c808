#pragma once

#include <string>

#include "engine/data/Json.h"

// The push-notification service settings.
struct ConfigPushService {
    std::string appId;
    std::string customSmallIconsDirectory;
    std::string customSoundsDirectory;

    const std::string& AppId() const { return appId; }
};

ENGINE_JSON_TYPE_WITH_DEFAULT(ConfigPushService, appId, customSmallIconsDirectory,
                              customSoundsDirectory)
