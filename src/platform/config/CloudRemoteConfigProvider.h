#pragma once

#include <string>

#include "platform/config/RemoteConfigProvider.h"

// Reads the cloud service's values (device::Services::Current().Cloud) under
// the key as given.
class CloudRemoteConfigProvider : public RemoteConfigProvider {
public:
    std::string GetString(const std::string& key, const std::string& defaultValue) override;
    int64_t GetLong(const std::string& key, int64_t defaultValue) override;
    double GetDouble(const std::string& key, double defaultValue) override;
    bool GetBool(const std::string& key, bool defaultValue) override;
};
