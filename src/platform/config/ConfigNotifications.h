#pragma once

#include <string>

#include <nlohmann/json.hpp>

// Local notification icons.
struct ConfigNotifications {
    std::string defaultIcon;
    std::string iconsDirectory;

    const std::string& DefaultIcon() const { return defaultIcon; }
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ConfigNotifications, defaultIcon, iconsDirectory)
