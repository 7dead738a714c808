#pragma once

#include <string>

#include <nlohmann/json.hpp>

// The push-notification service settings.
struct ConfigPushService {
    std::string appId;
    std::string customSmallIconsDirectory;
    std::string customSoundsDirectory;

    const std::string& AppId() const { return appId; }
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ConfigPushService, appId, customSmallIconsDirectory,
                                                customSoundsDirectory)
