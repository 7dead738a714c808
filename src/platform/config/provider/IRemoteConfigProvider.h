#pragma once

#include <string>

// What feature modules read of remote settings: a switch by key, with the
// caller's default when nothing usable is stored.
class IRemoteConfigProvider {
public:
    virtual ~IRemoteConfigProvider() = default;
    virtual bool GetBool(const std::string& key, bool defaultValue) = 0;
};
