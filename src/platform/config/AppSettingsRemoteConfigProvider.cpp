/*
 * Answers typed configuration lookups from the app-settings service. Each getter fetches the
 * service anew, appends the suffix to the key and falls back to the caller's default when there is
 * no service or the read throws a std::exception.
 */
#include "platform/config/AppSettingsRemoteConfigProvider.h"

#include <exception>

#include "device/Services.h"

namespace {

// Borrowed pointer, possibly null; the getters test it before use and do not keep it.
device::RemoteSettings* Service() {
    return device::Services::Current().AppSettings.get();
}

}  // namespace

// The service's reads do not throw; the guards keep a faulty service from
// reaching the caller, whose default is then the answer.

std::string AppSettingsRemoteConfigProvider::GetString(const std::string& key,
                                                       const std::string& defaultValue) {
    try {
        auto* service = Service();
        if (service == nullptr)
            return defaultValue;
        // The key "speed" is looked up as "speed_Prod". Empty text is passed as the service's
        // default, so that an unset key can be recognised below and replaced by defaultValue.
        std::string value = service->GetString(key + envPrefix, std::string());
        return value.empty() ? defaultValue : value;
    } catch (const std::exception&) {
        return defaultValue;
    }
}

int64_t AppSettingsRemoteConfigProvider::GetLong(const std::string& key, int64_t defaultValue) {
    try {
        auto* service = Service();
        // Unlike in GetString, the caller's default goes straight to the service, so a stored 0 is
        // returned as it is.
        return service == nullptr ? defaultValue : service->GetLong(key + envPrefix, defaultValue);
    } catch (const std::exception&) {
        return defaultValue;
    }
}

double AppSettingsRemoteConfigProvider::GetDouble(const std::string& key, double defaultValue) {
    try {
        auto* service = Service();
        return service == nullptr ? defaultValue
                                  : service->GetDouble(key + envPrefix, defaultValue);
    } catch (const std::exception&) {
        return defaultValue;
    }
}

bool AppSettingsRemoteConfigProvider::GetBool(const std::string& key, bool defaultValue) {
    try {
        auto* service = Service();
        // A stored false is an answer like a stored true.
        return service == nullptr ? defaultValue : service->GetBool(key + envPrefix, defaultValue);
    } catch (const std::exception&) {
        return defaultValue;
    }
}
