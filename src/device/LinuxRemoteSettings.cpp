#include "device/LinuxRemoteSettings.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace device {

LinuxRemoteSettings::LinuxRemoteSettings(Options options,
                                         std::shared_ptr<RemoteDocumentSource> source)
    : m_options(std::move(options)), m_source(std::move(source)) {
    LoadCache();
}

LinuxRemoteSettings::~LinuxRemoteSettings() {
    *m_alive = false;
}

void LinuxRemoteSettings::LoadCache() {
    if (m_options.CacheFile.empty() || !engine::Files::Exists(m_options.CacheFile))
        return;
    const std::optional<std::string> text = engine::Files::ReadText(m_options.CacheFile);
    if (!text)
        return;
    std::optional<RemoteValues> values = RemoteValues::Parse(*text);
    if (!values) {
        // The cache is only a copy of the server's document: ignore it, and
        // the next good fetch replaces it.
        engine::Log::Warn("Remote settings (" + m_options.Name + "): the cached document " +
                          m_options.CacheFile.string() + " is not a JSON object; ignored");
        return;
    }
    m_active = std::move(*values);
    if (auto written = engine::Files::LastWriteTime(m_options.CacheFile))
        m_fetchedAt = *written;
}

engine::Task<bool> LinuxRemoteSettings::Initialize() {
    engine::Log::Debug("Remote settings (" + m_options.Name + ") initialised");
    return engine::Task<bool>::FromResult(true);
}

bool LinuxRemoteSettings::IsSignedIn() {
    return m_signedIn;
}

engine::Task<bool> LinuxRemoteSettings::SignInAnonymously() {
    m_signedIn = true;
    return engine::Task<bool>::FromResult(true);
}

void LinuxRemoteSettings::SetEnvironmentId(const std::string& environmentId) {
    m_environmentId = environmentId;
    engine::Log::Debug("Remote settings (" + m_options.Name + ") environment: " + environmentId);
}

void LinuxRemoteSettings::SetDocumentUrl(const std::string& url) {
    m_options.DocumentUrl = url;
}

engine::Task<bool> LinuxRemoteSettings::Fetch(engine::Duration cacheExpiry) {
    const auto now = std::chrono::system_clock::now();
    if (cacheExpiry > engine::Duration::zero() && m_fetchedAt && now >= *m_fetchedAt &&
        now - *m_fetchedAt < cacheExpiry) {
        engine::Log::Debug("Remote settings (" + m_options.Name +
                           "): the values in hand are recent enough; not fetched");
        OnFetchCompleted.Invoke(true);
        co_return true;
    }

    std::shared_ptr<bool> alive = m_alive;
    std::optional<std::string> text;
    if (m_source && !m_options.DocumentUrl.empty())
        text = co_await m_source->Load(m_options.DocumentUrl);
    if (!*alive)
        co_return false;
    const bool ok = FinishFetch(text);
    OnFetchCompleted.Invoke(ok);
    co_return ok;
}

bool LinuxRemoteSettings::FinishFetch(const std::optional<std::string>& text) {
    if (!text) {
        engine::Log::Warn("Remote settings (" + m_options.Name +
                          "): fetch failed; keeping the cached values");
        return false;
    }
    std::optional<RemoteValues> values = RemoteValues::Parse(*text);
    if (!values) {
        engine::Log::Warn("Remote settings (" + m_options.Name +
                          "): the fetched document is not a JSON object; keeping the cached "
                          "values");
        return false;
    }
    if (!m_options.CacheFile.empty()) {
        if (m_options.CacheFile.has_parent_path())
            engine::Files::CreateDirectories(m_options.CacheFile.parent_path());
        engine::Files::WriteText(m_options.CacheFile, *text);
    }
    m_fetchedAt = std::chrono::system_clock::now();
    if (m_options.ActivateOnFetch)
        m_active = std::move(*values);
    else
        m_pending = std::move(*values);
    engine::Log::Debug("Remote settings (" + m_options.Name + ") fetched");
    return true;
}

engine::Task<bool> LinuxRemoteSettings::Activate() {
    if (!m_pending)
        return engine::Task<bool>::FromResult(false);
    m_active = std::move(*m_pending);
    m_pending.reset();
    return engine::Task<bool>::FromResult(true);
}

std::string LinuxRemoteSettings::GetString(const std::string& key,
                                           const std::string& defaultValue) {
    return m_active.GetString(key, defaultValue);
}

int32_t LinuxRemoteSettings::GetInt(const std::string& key, int32_t defaultValue) {
    return m_active.GetInt(key, defaultValue);
}

int64_t LinuxRemoteSettings::GetLong(const std::string& key, int64_t defaultValue) {
    return m_active.GetLong(key, defaultValue);
}

float LinuxRemoteSettings::GetFloat(const std::string& key, float defaultValue) {
    return m_active.GetFloat(key, defaultValue);
}

double LinuxRemoteSettings::GetDouble(const std::string& key, double defaultValue) {
    return m_active.GetDouble(key, defaultValue);
}

bool LinuxRemoteSettings::GetBool(const std::string& key, bool defaultValue) {
    return m_active.GetBool(key, defaultValue);
}

std::vector<std::string> LinuxRemoteSettings::Keys() {
    return m_active.Keys();
}

}  // namespace device
