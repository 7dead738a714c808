/*
 * Answers typed configuration lookups from the cloud service. The four getters share one pattern:
 * fetch the service, pass it the unchanged key and the caller's default, and return that default
 * themselves when the service is null or throws a std::exception.
 */
#include "platform/config/CloudRemoteConfigProvider.h"

#include <exception>

#include "device/Services.h"

namespace {

// Looked up again on each read and not owned here; null means that no cloud service is present.
device::RemoteSettings* Service() {
    return device::Services::Current().Cloud.get();
}

}  // namespace

std::string CloudRemoteConfigProvider::GetString(const std::string& key,
                                                 const std::string& defaultValue) {
    try {
        auto* service = Service();
        // The service's text is returned unchecked, so a stored empty text reaches the caller,
        // unlike in AppSettingsRemoteConfigProvider.
        return service == nullptr ? defaultValue : service->GetString(key, defaultValue);
    } catch (const std::exception&) {
        return defaultValue;
    }
}

int64_t CloudRemoteConfigProvider::GetLong(const std::string& key, int64_t defaultValue) {
    try {
        auto* service = Service();
        return service == nullptr ? defaultValue : service->GetLong(key, defaultValue);
    } catch (const std::exception&) {
        return defaultValue;
    }
}

// Read at full precision: narrowing to 32 bits would change the stored value.
double CloudRemoteConfigProvider::GetDouble(const std::string& key, double defaultValue) {
    try {
        auto* service = Service();
        return service == nullptr ? defaultValue : service->GetDouble(key, defaultValue);
    } catch (const std::exception&) {
        return defaultValue;
    }
}

bool CloudRemoteConfigProvider::GetBool(const std::string& key, bool defaultValue) {
    try {
        auto* service = Service();
        return service == nullptr ? defaultValue : service->GetBool(key, defaultValue);
    } catch (const std::exception&) {
        return defaultValue;
    }
}
