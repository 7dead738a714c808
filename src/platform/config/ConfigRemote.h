#pragma once

#include <cstdint>
#include <string>

#include "engine/data/Json.h"

// Remote-settings choice and start-up time-outs.
struct ConfigRemote {
    float _remoteConfigTimeoutInSeconds = 6.0f;
    int32_t cacheExpirationSpan = 0;  // seconds
    // "APPSETTINGS" or "CLOUD" (any case) chooses the provider; anything else
    // gives the default provider.
    std::string sharedAssetsRemoteConfigProviderConfig;

    int32_t CacheExpirationSpan() const { return cacheExpirationSpan; }
    const std::string& SharedAssetsRemoteConfigProviderConfig() const {
        return sharedAssetsRemoteConfigProviderConfig;
    }
    float RemoteConfigTimeoutInSeconds() const { return _remoteConfigTimeoutInSeconds; }
};

ENGINE_JSON_TYPE_WITH_DEFAULT(ConfigRemote, _remoteConfigTimeoutInSeconds, cacheExpirationSpan,
                              sharedAssetsRemoteConfigProviderConfig)
