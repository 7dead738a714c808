#pragma once

#include <string>

#include "engine/data/Json.h"

// Asset keys of the popups that the lobby menu buttons open.
struct ConfigLobby {
    std::string settingsPopupAssetKey;
    std::string supportPopupAssetKey;
    std::string tutorialPopupAssetKey;

    const std::string& SettingsPopupAssetKey() const { return settingsPopupAssetKey; }
    const std::string& SupportPopupAssetKey() const { return supportPopupAssetKey; }
    const std::string& TutorialPopupAssetKey() const { return tutorialPopupAssetKey; }
};

ENGINE_JSON_TYPE_WITH_DEFAULT(ConfigLobby, settingsPopupAssetKey, supportPopupAssetKey,
                              tutorialPopupAssetKey)
