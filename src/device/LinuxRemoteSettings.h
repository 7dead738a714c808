#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "device/RemoteDocumentSource.h"
#include "device/RemoteSettings.h"
#include "device/RemoteValues.h"

namespace device {

// The desktop build's remote-settings service: a JSON document (a flat object
// of keys) loaded from the content host and cached in the data folder.
//
// The cached document is read at construction, so the values of the last
// good fetch are in place from the start. A fetch that succeeds replaces the
// cache atomically; a fetch that fails (no answer, an error status, text that
// is not a JSON object) logs a Warn line and keeps both the cache and the
// values in hand. Sign-in is always granted; the environment id is kept for
// log lines only.
class LinuxRemoteSettings : public RemoteSettings {
public:
    struct Options {
        // "AppSettings" or "Cloud": names the service in log lines.
        std::string Name;
        // Where the document is fetched from (SetDocumentUrl changes it);
        // empty makes every fetch fail.
        std::string DocumentUrl;
        // The cache file; its folder is created on the first write.
        std::filesystem::path CacheFile;
        // True: a fetch makes its values active at once. False: they wait
        // for Activate (and are active after a restart, from the cache).
        bool ActivateOnFetch = true;
    };

    LinuxRemoteSettings(Options options, std::shared_ptr<RemoteDocumentSource> source);
    ~LinuxRemoteSettings() override;
    LinuxRemoteSettings(const LinuxRemoteSettings&) = delete;
    LinuxRemoteSettings& operator=(const LinuxRemoteSettings&) = delete;

    engine::Task<bool> Initialize() override;
    bool IsSignedIn() override;
    engine::Task<bool> SignInAnonymously() override;
    void SetEnvironmentId(const std::string& environmentId) override;
    void SetDocumentUrl(const std::string& url) override;
    engine::Task<bool> Fetch(engine::Duration cacheExpiry) override;
    engine::Task<bool> Activate() override;

    std::string GetString(const std::string& key, const std::string& defaultValue) override;
    int32_t GetInt(const std::string& key, int32_t defaultValue) override;
    int64_t GetLong(const std::string& key, int64_t defaultValue) override;
    float GetFloat(const std::string& key, float defaultValue) override;
    double GetDouble(const std::string& key, double defaultValue) override;
    bool GetBool(const std::string& key, bool defaultValue) override;
    std::vector<std::string> Keys() override;

private:
    void LoadCache();
    bool FinishFetch(const std::optional<std::string>& text);

    Options m_options;
    std::shared_ptr<RemoteDocumentSource> m_source;
    RemoteValues m_active;
    std::optional<RemoteValues> m_pending;  // fetched, not yet activated
    std::optional<std::chrono::system_clock::time_point> m_fetchedAt;
    bool m_signedIn = false;
    std::string m_environmentId;
    // Read by fetches resuming after this object may have gone.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace device
