#include "engine/assets/ContentHost.h"

#include <memory>
#include <utility>

#include "engine/assets/BundleLimits.h"
#include "engine/assets/Bundles.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/core/World.h"
#include "engine/core/WorldSystem.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/OfflineMode.h"
#include "engine/net/Sha1.h"
#include "engine/storage/Files.h"
#include "engine/storage/Paths.h"

namespace engine {

namespace {

// The world's HTTP client for the content host; its transfers end with the
// world.
class ContentHostClient : public WorldSystem {
public:
    HttpClient& Client() {
        if (!m_client)
            m_client = std::make_unique<HttpClient>();
        return *m_client;
    }
    bool keepVersionZeroByPath = false;

private:
    std::unique_ptr<HttpClient> m_client;
};

// The path of a URL: after the authority, before any query or fragment.
std::string_view UrlPath(std::string_view url) {
    const std::size_t end = url.find_first_of("?#");
    url = url.substr(0, end);
    const std::size_t scheme = url.find("://");
    if (scheme != std::string_view::npos) {
        const std::size_t slash = url.find('/', scheme + 3);
        url = slash == std::string_view::npos ? std::string_view("/") : url.substr(slash);
    }
    return url.empty() ? std::string_view("/") : url;
}

bool IsDuplicate(const BundleResult& result) {
    return result.ErrorMessage.rfind(Bundles::kDuplicate, 0) == 0;
}

// An offline run reaches no host: the download fails at once as one that
// found no network.
Task<HttpResponse> RefuseOffline(std::string url) {
    Log::Debug("Download of " + url + " not started: " + OfflineMode::kRefusal);
    HttpResponse refused;
    refused.Outcome = HttpOutcome::ConnectionError;
    refused.ErrorText = OfflineMode::kRefusal;
    co_return refused;
}

}  // namespace

Task<HttpResponse> ContentHost::Fetch(std::string url, CancellationToken token, Progress progress) {
    if (OfflineMode::IsOn())
        return RefuseOffline(std::move(url));
    HttpRequest request;
    request.Method = HttpMethod::Get;
    request.Url = std::move(url);
    // Nothing larger could load as a bundle; a bigger body is not kept in memory.
    request.MaxBodyBytes = BundleLimits::kMaxArchiveBytes;
    // A line that went silent ends at the stall time; one that trickles on
    // ends with the whole-download limit.
    request.StallSeconds = StallSeconds;
    request.TimeoutSeconds = DownloadSeconds;
    return World::Current().System<ContentHostClient>().Client().Send(
        std::move(request), std::move(token), std::move(progress));
}

namespace {

std::filesystem::path CacheFolder(std::string_view url) {
    auto digest = Sha1(UrlPath(url));
    if (!digest)
        return {};
    return Paths::PersistentData() / "bundle-cache" / LowerHex(*digest);
}

}  // namespace

std::filesystem::path ContentHost::CacheFile(std::string_view url, const VersionId& version,
                                             bool keepVersionZeroByPath) {
    if (!version.IsValid())
        return {};
    if (version.IsZero() && !keepVersionZeroByPath && !KeepVersionZeroByPath())
        return {};
    const std::filesystem::path folder = CacheFolder(url);
    if (folder.empty())
        return {};
    return folder / (version.IsZero() ? std::string("by-path") : version.CacheName());
}

int ContentHost::RemoveCachedVersions(std::string_view url) {
    const std::filesystem::path folder = CacheFolder(url);
    if (folder.empty() || !Files::Exists(folder))
        return 0;
    const auto files = static_cast<int>(Files::ListRecursive(folder, "*").size());
    if (!Files::Delete(folder)) {
        Log::Warn("Cached versions at " + folder.string() + " could not all be removed");
        return 0;
    }
    return files;
}

bool ContentHost::KeepVersionZeroByPath() {
    return World::Current().System<ContentHostClient>().keepVersionZeroByPath;
}

void ContentHost::SetKeepVersionZeroByPath(bool keep) {
    World::Current().System<ContentHostClient>().keepVersionZeroByPath = keep;
}

Task<BundleResult> ContentHost::FetchBundle(std::string url, VersionId version,
                                            CancellationToken token, Progress progress,
                                            bool keepVersionZeroByPath) {
    if (!version.IsValid()) {
        Log::Warn("Bundle request for " + url + " refused: " + kInvalidVersion);
        co_return BundleResult{nullptr, kInvalidVersion};
    }
    const std::filesystem::path cacheFile = CacheFile(url, version, keepVersionZeroByPath);
    if (!cacheFile.empty() && Files::Exists(cacheFile)) {
        // LoadFromFile checks the size before reading, so an oversized
        // cache file is never read into memory.
        BundleResult cached = Bundles::LoadFromFile(cacheFile);
        if (cached.Succeeded()) {
            if (progress)
                progress(1.0f);
            co_return cached;
        }
        if (IsDuplicate(cached))
            co_return BundleResult{nullptr, kNoBundle};
        Log::Warn("Cached bundle " + cacheFile.string() + " is damaged; downloading it again");
        Files::Delete(cacheFile);
    }

    HttpResponse response = co_await Fetch(url, token, progress);
    if (!response.Succeeded())
        co_return BundleResult{nullptr, response.ErrorText};
    if (response.Body.empty()) {
        Log::Error("Bundle download " + url + " is empty");
        co_return BundleResult{nullptr, kNoBundle};
    }
    BundleResult loaded = Bundles::LoadFromMemory(response.Body, url);
    if (!loaded.Succeeded())
        co_return BundleResult{nullptr, kNoBundle};
    // Only bytes that loaded are cached, so a bad download is never kept.
    if (!cacheFile.empty()) {
        if (!Files::CreateDirectories(cacheFile.parent_path()) ||
            !Files::WriteBytes(cacheFile, response.Body))
            Log::Warn("Bundle " + url + " could not be cached at " + cacheFile.string());
    }
    co_return loaded;
}

}  // namespace engine
