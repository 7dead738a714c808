#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/assets/BundleResult.h"
#include "engine/assets/VersionId.h"
#include "engine/net/HttpResponse.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Progress.h"
#include "engine/tasks/Task.h"

namespace engine {

// Downloads from the content host, with the versioned bundle cache. One
// HTTP client per world, made on first use.
//
// Not a download manager: merging concurrent calls, attempts and the
// anti-cache query belong to the caller. Main thread only; needs a current
// World.
class ContentHost {
public:
    // The error text when a version identifier is not a number or a hash.
    static constexpr const char* kInvalidVersion = "version identifier is invalid";
    // The error text when a download gives no bundle.
    static constexpr const char* kNoBundle =
        "Bundle is empty or its content are duplicate of already loaded bundle";

    // How long a download may receive no byte before it fails.
    static constexpr int32_t kStallSeconds = 30;
    // The stall limit in use (kStallSeconds; tests shorten it).
    static inline int32_t StallSeconds = kStallSeconds;
    // How long one download may last in all, however steadily it moves:
    // long, since bundles are large and a slow line may take a while
    // (64 MiB at about 75 KB/s), but a trickle that never ends must end.
    static constexpr int32_t kDownloadSeconds = 900;
    // The whole-download limit in use (kDownloadSeconds; tests shorten it).
    static inline int32_t DownloadSeconds = kDownloadSeconds;

    // A plain GET of `url`. The response as HttpClient gives it (never a
    // fault); a body over BundleLimits::kMaxArchiveBytes fails as a
    // ConnectionError "Response body too large"; no byte for StallSeconds
    // fails as a Timeout "Download stalled", and one still running after
    // DownloadSeconds as a Timeout "Request timeout"; cancelling the token
    // ends it at once as Cancelled. `progress` receives 0..1 while the body
    // arrives.
    static Task<HttpResponse> Fetch(std::string url, CancellationToken token = {},
                                    Progress progress = {});

    // The bundle at `url`, through the cache: version 0 is always
    // downloaded and never cached, unless `keepVersionZeroByPath` (this
    // fetch) or KeepVersionZeroByPath() (the world) keeps it by the url's
    // path; any other version is read from
    // CacheFile(url, version) when it is there (no request) and otherwise
    // downloaded and, once it has loaded, stored there. The result has the
    // bundle, or the error text: kInvalidVersion (no request), the HTTP
    // failure text, or kNoBundle when the download (or the cached file) does
    // not load as a bundle. A cached file that does not load is removed and
    // downloaded again, unless its bundle is already loaded.
    static Task<BundleResult> FetchBundle(std::string url, VersionId version,
                                          CancellationToken token = {}, Progress progress = {},
                                          bool keepVersionZeroByPath = false);

    // <persistent>/bundle-cache/<sha1 of the url's path, hex>/<version>; the
    // host and query play no part. Empty for invalid versions, and for
    // version 0 unless keepVersionZeroByPath or KeepVersionZeroByPath()
    // (then .../by-path).
    static std::filesystem::path CacheFile(std::string_view url, const VersionId& version,
                                           bool keepVersionZeroByPath = false);

    // Removes every cached version of the bundle at `url` (or a bare path);
    // returns how many files went.
    static int RemoveCachedVersions(std::string_view url);

    // Opt-in, per world: version 0 is cached by the url's path like a
    // version (read from the cache when there, else downloaded and kept),
    // for content that changes only with its path. Off by default: version
    // 0 then always downloads and is never cached.
    static bool KeepVersionZeroByPath();
    static void SetKeepVersionZeroByPath(bool keep);
};

}  // namespace engine
