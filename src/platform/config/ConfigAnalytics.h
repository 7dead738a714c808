#pragma once

#include <string>
#include <vector>

#include "platform/config/AnalyticsProviderDTO.h"

#include "engine/data/Json.h"

// The default analytics providers and the analytics time-out.
struct ConfigAnalytics {
    std::vector<AnalyticsProviderDTO> providersList;
    std::string remoteServiceForProviderConfig;
    float analyticsTimeoutInSeconds = 3.0f;

    // A copy of the providers: changing it leaves the configuration unchanged.
    std::vector<AnalyticsProviderDTO> Providers() const { return providersList; }
    const std::string& RemoteServiceForProviderConfig() const {
        return remoteServiceForProviderConfig;
    }
    float AnalyticsTimeoutInSeconds() const { return analyticsTimeoutInSeconds; }
};

ENGINE_JSON_TYPE_WITH_DEFAULT(ConfigAnalytics, providersList, remoteServiceForProviderConfig,
                              analyticsTimeoutInSeconds)
