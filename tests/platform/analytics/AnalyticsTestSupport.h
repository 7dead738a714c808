/*
 * Builds a small configuration with a single environment named Prod and stores it in
 * QuarloConfigManager, so that code reading the configuration finds it. The arguments vary the
 * parts the analytics tests depend on, and the rest stays fixed.
 */
#pragma once

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/analytics/AnalyticsProvider.h"
#include "platform/config/QuarloConfig.h"
#include "platform/config/QuarloConfigManager.h"
#include "support/RecordingProvider.h"

// A configuration with these analytics providers, the analytics remote
// service, the remote-settings choice and the ads provider, stored as loaded.
inline QuarloConfig StoreAnalyticsConfig(std::vector<AnalyticsProviderDTO> providers,
                                         std::string remoteService = "APPSETTINGS",
                                         std::string adsProvider = "PELLIX",
                                         std::string userHost = "https://user.example") {
    QuarloConfig config;
    config.analytics.providersList = std::move(providers);
    config.analytics.remoteServiceForProviderConfig = remoteService;
    // Fixed on purpose of isolation: remoteService changes the source of the analytics settings
    // and nothing else.
    config.remote.sharedAssetsRemoteConfigProviderConfig = "APPSETTINGS";
    config.ads.adsProvider = std::move(adsProvider);
    ServerEnvironment prod("Prod", {ServerDetails("User", std::move(userHost))}, false, true,
                           "cloud-prod");
    // Must come before prod is copied into the list, because later changes to the local object
    // would not reach the copy.
    prod.socketServer.ApplyTuningDefaults(prod.name);
    config.envs.envsList = {prod};
    QuarloConfigManager::Store(config);
    return config;
}
