#pragma once

#include <string>

#include "engine/data/Json.h"

// Local notification icons.
struct ConfigNotifications {
    std::string defaultIcon;
    std::string iconsDirectory;

    const std::string& DefaultIcon() const { return defaultIcon; }
};

ENGINE_JSON_TYPE_WITH_DEFAULT(ConfigNotifications, defaultIcon, iconsDirectory)
