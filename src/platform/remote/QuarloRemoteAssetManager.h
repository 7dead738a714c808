#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/assets/VersionId.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Progress.h"
#include "engine/tasks/Task.h"
#include "platform/remote/FetchResponse.h"
#include "platform/rest/Response.h"

namespace engine {
class Bundle;
class Sprite;
class Template;
class Texture;
struct HttpResponse;
}  // namespace engine

// Fetches content from the content delivery host: JSON documents, images
// (textures or sprites), asset bundles and the object template a bundle
// carries. Every fetch is a task on the main thread that reports download
// progress, can be cancelled, makes up to a cap of attempts one right after
// the other, and hands its result both to the awaiting caller and to an
// optional callback. Failures end as the operation's failure result (a
// Response of status Unknown, null, or an error text) with log lines, never
// as an exception.
//
// Concurrent calls for the same content (same operation, effective host and
// path) share one download: the first leads, later ones wait and receive the
// very same result, in the order they began to wait; a waiter uses none of
// its own host, cap or cancellation.
//
// Paths come from the server and are checked here, before the merging, the
// cache and any request: a path with a scheme, a leading "/", a ".." part, a
// backslash or NUL, or an empty path ends the fetch with its failure result
// and one error line naming it.
//
//   auto response = co_await QO::C().RemoteAssetManager().LoadJSON("cfg/ab.json");
//   auto sprite = co_await manager.LoadSprite("img/badge.png");
//
// Images fetched by LoadTexture2D are kept in the file cache of
// LocalDataUtilities. The manager must outlive its fetches in flight. Main
// thread only.
class QuarloRemoteAssetManager {
public:
    using TemplateResult = std::pair<std::shared_ptr<engine::Template>, std::optional<std::string>>;
    using BundleResult = std::pair<std::shared_ptr<engine::Bundle>, std::optional<std::string>>;
    using JsonCallback = std::function<void(const Response&)>;
    using SpriteCallback = std::function<void(const std::shared_ptr<engine::Sprite>&)>;
    using TextureCallback = std::function<void(const std::shared_ptr<engine::Texture>&)>;
    using TemplateCallback = std::function<void(const TemplateResult&)>;
    using BundleCallback = std::function<void(const FetchResponse&)>;

    QuarloRemoteAssetManager() = default;
    explicit QuarloRemoteAssetManager(std::optional<std::string> defaultHost)
        : DefaultHost(std::move(defaultHost)) {}
    // A fetch still running when its manager goes (with the component or
    // controller that held it) ends with its failure result and touches
    // nothing of the manager.
    virtual ~QuarloRemoteAssetManager() { m_shared->alive = false; }
    QuarloRemoteAssetManager(const QuarloRemoteAssetManager&) = delete;
    QuarloRemoteAssetManager& operator=(const QuarloRemoteAssetManager&) = delete;

    // The content host used when a call names none.
    std::optional<std::string> DefaultHost;
    // Bundles of version 0 kept in the engine's bundle cache by their path
    // (read from it when there, with or without anti-cache), for content
    // whose path changes when it does; off: version 0 always downloads.
    bool KeepVersionZeroByPath = false;
    // Attempts per fetch when a call gives no cap.
    int32_t FetchAttemptCap() const { return 3; }

    // The JSON document at path: status Success with the parsed node, or
    // status Unknown with no node. A text that does not parse counts as a
    // failed attempt and is downloaded again.
    virtual engine::Task<Response> LoadJSON(std::string path, bool antiCache = true,
                                            std::optional<std::string> customHost = std::nullopt,
                                            engine::CancellationToken cancellation = {},
                                            engine::Progress onProgress = {},
                                            JsonCallback callback = {},
                                            std::optional<int32_t> fetchAttemptCap = std::nullopt,
                                            bool suppressErrors = false);

    // A sprite of the whole image at path (pivot at the centre), through
    // LoadTexture2D; null when there is no image or it is narrower than 5
    // pixels.
    virtual engine::Task<std::shared_ptr<engine::Sprite>> LoadSprite(
        std::string path, engine::Progress onProgress = {},
        std::optional<std::string> customHost = std::nullopt, bool antiCache = false,
        engine::CancellationToken cancellation = {}, SpriteCallback callback = {},
        std::optional<int32_t> fetchAttemptCap = std::nullopt, bool suppressErrors = false);

    // The image at imagePath: from the file cache unless antiCache, else
    // downloaded (and cached when at least 6 pixels wide). Null on failure
    // or cancellation.
    virtual engine::Task<std::shared_ptr<engine::Texture>> LoadTexture2D(
        std::string imagePath, engine::Progress onProgress = {},
        std::optional<std::string> customHost = std::nullopt, bool antiCache = false,
        engine::CancellationToken cancellation = {}, TextureCallback callback = {},
        std::optional<int32_t> fetchAttemptCap = std::nullopt, bool suppressErrors = false);

    // The first object template of the bundle at path (the bundle is then
    // unloaded, the template stays usable): (template, none); (none, error
    // text) when the bundle could not be had or holds no assets; (none,
    // none) when it holds no template. Errors are never suppressed.
    // "LoadObjectFromAssetBundle" and "LoadGameObjectFromAssetBundle" are
    // other names of this one operation: call this, never a second fetch.
    virtual engine::Task<TemplateResult> LoadTemplateFromAssetBundle(
        std::string path, uint32_t version, bool antiCache = false,
        engine::Progress onProgress = {}, std::optional<std::string> customHost = std::nullopt,
        engine::CancellationToken cancellation = {}, TemplateCallback callback = {},
        std::optional<int32_t> fetchAttemptCap = std::nullopt);

    // The bundle at path, version 0.
    virtual engine::Task<FetchResponse> LoadAssetBundle(
        std::string path, bool antiCache = false, engine::Progress onProgress = {},
        std::optional<std::string> customHost = std::nullopt,
        engine::CancellationToken cancellation = {}, BundleCallback callback = {},
        std::optional<int32_t> fetchAttemptCap = std::nullopt, bool suppressErrors = false);
    // The bundle at path of that version, as (bundle, error text); the
    // callback still receives the FetchResponse.
    virtual engine::Task<BundleResult> LoadAssetBundle(
        std::string path, uint32_t version, bool antiCache = false,
        engine::Progress onProgress = {}, std::optional<std::string> customHost = std::nullopt,
        engine::CancellationToken cancellation = {}, BundleCallback callback = {},
        std::optional<int32_t> fetchAttemptCap = std::nullopt, bool suppressErrors = false);
    // The bundle at path of that version (a number or a 128-bit hash), with
    // the engine's versioned cache. An invalid identifier makes no request.
    virtual engine::Task<FetchResponse> LoadAssetBundleUsingVersion(
        std::string path, engine::VersionId versionIdentifier, bool antiCache = false,
        engine::Progress onProgress = {}, std::optional<std::string> customHost = std::nullopt,
        engine::CancellationToken cancellation = {}, BundleCallback callback = {},
        std::optional<int32_t> fetchAttemptCap = std::nullopt, bool suppressErrors = false);

    // The key under which calls share a download: method name, effective
    // host and path, path-joined.
    virtual std::string GetConcurrentRequestKey(std::string_view methodName, std::string_view path,
                                                const std::optional<std::string>& customHost) const;
    // The result of the fetch in flight under key (which must be in
    // flight), as the leader hands it over.
    virtual engine::Task<std::any> AwaitConcurrentRequest(std::string key);
    // True when host is present, not empty and not only white space.
    virtual bool IsHostValid(const std::optional<std::string>& host) const;
    // The effective host path-joined with path; with antiCache "?c=" and
    // the local time in 100-nanosecond ticks since 0001-01-01 follow.
    virtual std::string BuildRequestUrl(std::string_view path, bool antiCache,
                                        const std::optional<std::string>& customHost) const;
    // True when the request ended with a connection error, a time-out or an
    // HTTP error status.
    virtual bool HadNetworkError(const engine::HttpResponse& request) const;
    // The message at Warn level when suppressErrors, else at Error level.
    virtual void LogError(const std::string& message, bool suppressErrors) const;
    // The message at Warn level when suppressErrors, else at Fatal level.
    virtual void LogFatal(const std::string& message, bool suppressErrors) const;

    // The parts joined with one "/" between them, none added after a part
    // that ends with "/"; empty parts are skipped.
    static std::string PathJoin(const std::vector<std::string_view>& parts);
    // Whether a server-sent path may be fetched: a plain relative path
    // (engine::Paths::SafeJoin) without a scheme.
    static bool IsPathAllowed(std::string_view path);

    // Fetches in flight (tests and diagnostics).
    std::size_t ConcurrentRequestCount() const { return m_shared->requests.size(); }

private:
    using Waiter = std::function<void(const std::any&)>;

    template <typename T, typename Lead>
    engine::Task<T> RunMerged(std::string key, Lead lead, std::function<void(const T&)> callback,
                              T failure, bool suppressErrors);
    template <typename T>
    engine::Task<T> Refuse(std::string path, std::function<void(const T&)> callback, T failure,
                           bool suppressErrors) const;

    engine::Task<Response> LeadJSON(std::string path, bool antiCache,
                                    std::optional<std::string> customHost,
                                    engine::CancellationToken cancellation,
                                    engine::Progress onProgress, int32_t cap, bool suppressErrors);
    engine::Task<std::shared_ptr<engine::Texture>> LeadTexture2D(
        std::string imagePath, engine::Progress onProgress, std::optional<std::string> customHost,
        bool antiCache, engine::CancellationToken cancellation, int32_t cap, bool suppressErrors);
    engine::Task<std::shared_ptr<engine::Sprite>> LeadSprite(
        std::string path, engine::Progress onProgress, std::optional<std::string> customHost,
        bool antiCache, engine::CancellationToken cancellation,
        std::optional<int32_t> fetchAttemptCap, bool suppressErrors);
    engine::Task<TemplateResult> LeadTemplate(std::string path, uint32_t version, bool antiCache,
                                              engine::Progress onProgress,
                                              std::optional<std::string> customHost,
                                              engine::CancellationToken cancellation,
                                              std::optional<int32_t> fetchAttemptCap);
    engine::Task<FetchResponse> LeadAssetBundle(std::string path, engine::VersionId version,
                                                bool antiCache, engine::Progress onProgress,
                                                std::optional<std::string> customHost,
                                                engine::CancellationToken cancellation, int32_t cap,
                                                bool suppressErrors);

    int32_t CapOf(std::optional<int32_t> fetchAttemptCap) const {
        return fetchAttemptCap.value_or(FetchAttemptCap());
    }
    const std::optional<std::string>& HostOf(const std::optional<std::string>& customHost) const {
        return customHost ? customHost : DefaultHost;
    }

    // One waiter list per fetch in flight, in the order the waiters came.
    // What a fetch still needs once its manager is gone: whether the manager
    // lives (read after every wait), and the fetches in flight with their
    // waiters, so that a lead still serves the calls that joined it.
    struct Shared {
        bool alive = true;
        std::unordered_map<std::string, std::vector<Waiter>> requests;
    };
    std::shared_ptr<Shared> m_shared = std::make_shared<Shared>();
};
