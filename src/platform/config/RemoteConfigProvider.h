#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/config/provider/IRemoteConfigProvider.h"

// The one facade through which remote settings are read, by key and always
// with a default at the call site. Each read gives the stored value when the
// key is present and the value converts to the asked type (a stored false
// included), and the caller's default otherwise; no read fails towards the
// caller.
//
// The configuration's remote section names the service behind it
// ("APPSETTINGS" or "CLOUD", any case): the app-settings service (keys read
// with the suffix "_Prod") or the cloud service (keys as given), both from
// device::Services::Current(). Without a usable choice a default provider
// answers every read with its default. The provider is chosen at the first
// request after the configuration is loaded and kept for the process; a
// request before that gets a default provider without choosing, so a later
// request still chooses.
//
// Forgotten when a world is destroyed (tests). Main thread only.
class RemoteConfigProvider : public IRemoteConfigProvider {
public:
    static constexpr const char* APPSETTINGS = "APPSETTINGS";
    static constexpr const char* CLOUD = "CLOUD";

    ~RemoteConfigProvider() override = default;

    virtual std::string GetString(const std::string& key, const std::string& defaultValue) = 0;
    virtual int64_t GetLong(const std::string& key, int64_t defaultValue) = 0;
    virtual double GetDouble(const std::string& key, double defaultValue) = 0;
    bool GetBool(const std::string& key, bool defaultValue) override = 0;

    // The chosen provider, or null before the first choice.
    static RemoteConfigProvider* Instance();
    // Instance(), choosing and keeping it first when there is none (see
    // above). Never null.
    static RemoteConfigProvider& GetRemoteConfigProvider();
    // False when providerName or the configured choice is blank; otherwise
    // whether both are equal in lower case.
    static bool IsProvider(const std::string& providerName);
    // The test behind IsProvider, for any configured choice: false when
    // either text is blank; otherwise whether both are equal in lower case.
    static bool IsSameProvider(const std::string& providerName, const std::string& configured);
};
