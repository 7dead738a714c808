#pragma once

#include <string>
#include <vector>

#include "engine/data/Json.h"

// Advertising settings. Advertising is set up only for the provider "PELLIX"
// (exact case). The app keys are secrets and are never logged.
struct ConfigAds {
    std::string adsProvider;
    std::string androidAppKey;
    std::vector<std::string> interstitialUnits;
    std::string iOSAppKey;
    std::vector<std::string> rewardedVideoUnits;

    const std::string& AdsProvider() const { return adsProvider; }
};

ENGINE_JSON_TYPE_WITH_DEFAULT(ConfigAds, adsProvider, androidAppKey, interstitialUnits, iOSAppKey,
                              rewardedVideoUnits)
