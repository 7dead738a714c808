#pragma once

#include "platform/config/RemoteConfigProvider.h"

// Answers every read with the caller's default.
class DefaultRemoteConfigProvider : public RemoteConfigProvider {
public:
    std::string GetString(const std::string&, const std::string& defaultValue) override {
        return defaultValue;
    }
    int64_t GetLong(const std::string&, int64_t defaultValue) override { return defaultValue; }
    double GetDouble(const std::string&, double defaultValue) override { return defaultValue; }
    bool GetBool(const std::string&, bool defaultValue) override { return defaultValue; }
};
