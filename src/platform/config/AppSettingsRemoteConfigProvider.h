#pragma once

#include <string>

#include "platform/config/RemoteConfigProvider.h"

// Reads the app-settings service's active values (device::Services::
// Current().AppSettings) under the key followed by "_Prod". A stored empty
// text counts as nothing stored.
class AppSettingsRemoteConfigProvider : public RemoteConfigProvider {
public:
    AppSettingsRemoteConfigProvider() : envPrefix("_Prod") {}

    std::string GetString(const std::string& key, const std::string& defaultValue) override;
    int64_t GetLong(const std::string& key, int64_t defaultValue) override;
    double GetDouble(const std::string& key, double defaultValue) override;
    bool GetBool(const std::string& key, bool defaultValue) override;

private:
    std::string envPrefix;
};
