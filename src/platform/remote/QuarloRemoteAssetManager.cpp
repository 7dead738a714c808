/*
 * Fetches JSON, images, templates and asset bundles from a content host, letting simultaneous
 * requests for the same content share one download. A Load method refuses a bad path, builds a key
 * and gives RunMerged a leader, the coroutine that does the real work. The JSON, texture and
 * bundle leaders check the host and send attempts up to a cap; sprites are built on the texture
 * fetch and templates on the bundle fetch. m_shared holds the table of running fetches and an
 * alive flag. A coroutine that needs the manager after a wait keeps its own pointer to that state
 * and reads the flag first.
 */
#include "platform/remote/QuarloRemoteAssetManager.h"

#include <cctype>
#include <chrono>
#include <exception>
#include <filesystem>

#include "engine/assets/Bundle.h"
#include "engine/assets/BundleResult.h"
#include "engine/assets/ContentHost.h"
#include "engine/assets/ImageCodec.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Template.h"
#include "engine/assets/Texture.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/data/JsonText.h"
#include "engine/events/ExceptionText.h"
#include "engine/net/HttpResponse.h"
#include "engine/storage/Files.h"
#include "engine/storage/Paths.h"
#include "engine/tasks/CancellationTokenSource.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "platform/common/ActionUtilities.h"
#include "platform/config/QuarloEnvController.h"
#include "platform/locator/QO.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/remote/LocalDataUtilities.h"
#include "platform/widgets/MaterialRefresher.h"

namespace {

// The name the environment is asked for, both when the manager is made and after each environment
// change.
constexpr const char* CDN_SERVER_NAME = "CDN";

// 100-nanosecond ticks from 0001-01-01 to 1970-01-01.
constexpr int64_t kTicksAtUnixEpoch = 621355968000000000LL;

// Serves as the log line of a refused path and, for bundles and templates, also as the error text
// handed to the caller.
std::string RefusedPathText(const std::string& path) {
    return "Refusing to fetch '" + path +
           "': a content path must be relative, without a scheme, \"..\", backslash or NUL.";
}

// Prefix for log lines about one try: Attempt(2) gives "Attempt 2 - ". The loops count from 1, so
// the number can be printed as it is.
std::string Attempt(int32_t i) {
    return "Attempt " + std::to_string(i) + " - ";
}

// Stands in for the answer of a request that was not sent, with the same outcome as one cancelled
// on its way, so callers need a single test for both.
engine::HttpResponse CancelledResponse() {
    engine::HttpResponse response;
    response.Outcome = engine::HttpOutcome::Cancelled;
    response.ErrorText = "Request cancelled";
    return response;
}

// Runs a caller's progress handler for one request. A handler that throws
// ends the request (its own token is cancelled) and the error is raised
// again once the request has ended, so that it ends the fetch instead of
// being lost inside the HTTP layer.
class ProgressGuard : public std::enable_shared_from_this<ProgressGuard> {
public:
    // The linked source follows the caller's token, but cancelling it does not cancel the
    // caller's. A failing handler therefore ends just this request.
    explicit ProgressGuard(const engine::CancellationToken& outer)
        : m_source(engine::CancellationTokenSource::CreateLinked(outer)) {}

    engine::CancellationToken Token() const { return m_source.Token(); }

    // The returned handler holds a shared pointer to the guard, so the guard lives as long as the
    // HTTP layer keeps the handler. This needs a guard owned by a shared_ptr; on any other,
    // shared_from_this throws. An empty handler stays empty, so there is nothing to call.
    engine::Progress Wrap(engine::Progress progress) {
        if (!progress)
            return {};
        return [self = shared_from_this(), progress = std::move(progress)](float value) {
            // Reports that still arrive after a failure are dropped, so the handler is not called
            // again and the first exception is the one kept.
            if (self->m_raised)
                return;
            try {
                progress(value);
            } catch (...) {
                // Stored before the cancel, so that a report made while the cancel runs already
                // finds the guard closed.
                self->m_raised = std::current_exception();
                self->m_source.Cancel();
            }
        };
    }

    // Call it after the request has ended and before its answer is used.
    void RethrowIfRaised() const {
        if (m_raised)
            std::rethrow_exception(m_raised);
    }

private:
    engine::CancellationTokenSource m_source;
    std::exception_ptr m_raised;
};

// One GET; a token cancelled before it starts makes no request.
engine::Task<engine::HttpResponse> SendAttempt(std::string url, engine::CancellationToken token,
                                               engine::Progress onProgress) {
    if (token.IsCancellationRequested())
        co_return CancelledResponse();
    auto guard = std::make_shared<ProgressGuard>(token);
    // Both arguments come from the same guard: its token lets a throwing handler stop the request,
    // and its wrapper catches what the handler throws.
    engine::HttpResponse response = co_await engine::ContentHost::Fetch(
        std::move(url), guard->Token(), guard->Wrap(std::move(onProgress)));
    // Comes before the answer is returned. Without it, a request ended by its own throwing handler
    // would look like one the caller had cancelled.
    guard->RethrowIfRaised();
    co_return response;
}

// One bundle request through the engine's versioned cache.
engine::Task<engine::BundleResult> SendBundleAttempt(std::string url, engine::VersionId version,
                                                     engine::CancellationToken token,
                                                     engine::Progress onProgress,
                                                     bool keepVersionZeroByPath) {
    // The result carries a text and no outcome, so LeadAssetBundle recognises a cancellation by
    // asking the token.
    if (token.IsCancellationRequested())
        co_return engine::BundleResult{nullptr, CancelledResponse().ErrorText};
    auto guard = std::make_shared<ProgressGuard>(token);
    engine::BundleResult result = co_await engine::ContentHost::FetchBundle(
        std::move(url), std::move(version), guard->Token(), guard->Wrap(std::move(onProgress)),
        keepVersionZeroByPath);
    // As in SendAttempt, a handler's exception takes the place of the result.
    guard->RethrowIfRaised();
    co_return result;
}

// The platform's manager, on the environment's content host and following
// every change of environment.
struct PlatformRemoteAssets {
    PlatformRemoteAssets() : manager(QO::C().Env().GetServerHost(CDN_SERVER_NAME)) {
        // The callback captures this, so the object must stay at one address while it is
        // subscribed. Only DefaultHost changes; a request whose URL is already built goes on with
        // the old host.
        envChange = QO::C().Env().OnEnvChange.AddScoped(
            [this] { manager.DefaultHost = QO::C().Env().GetServerHost(CDN_SERVER_NAME); });
    }

    QuarloRemoteAssetManager manager;
    // Declared after manager and so destroyed before it, which ends the subscription while the
    // manager that its callback writes to still exists.
    engine::ScopedSubscription envChange;
};

}  // namespace

// The manager lives inside the struct that also holds its environment subscription, so the two
// share one lifetime.
QuarloRemoteAssetManager& QuarloControllers::RemoteAssetManager() {
    return Get<PlatformRemoteAssets>().manager;
}

// --- merging ------------------------------------------------------------------

template <typename T, typename Lead>
engine::Task<T> QuarloRemoteAssetManager::RunMerged(std::string key, Lead lead,
                                                    std::function<void(const T&)> callback,
                                                    T failure, bool suppressErrors) {
    // A local copy of the pointer keeps the table and the flag valid even when the manager is
    // destroyed during a wait. After a co_await, members may be used only if alive is still set.
    const std::shared_ptr<Shared> state = m_shared;
    // A call that finds its key in the table becomes a waiter: it runs no leader of its own, and
    // its result comes from the fetch already under way, with the options of the call that started
    // it. Its own callback still runs, with that shared result.
    if (state->requests.contains(key)) {
        const std::any shared = co_await AwaitConcurrentRequest(key);
        if (!state->alive)
            co_return failure;
        // The cast gives null when the value is empty or of another type, and the waiter then
        // takes its failure value. Keys begin with the method name, which keeps different result
        // types apart.
        const T* handed = std::any_cast<T>(&shared);
        T result = handed != nullptr ? *handed : failure;
        ActionUtilities::SafeCall(callback, result);
        co_return result;
    }
    // The entry goes in before the leader starts. With the order reversed, a second call made
    // during the first wait would find no key and download the same content again.
    state->requests.emplace(key, std::vector<Waiter>{});
    T result = failure;
    try {
        result = co_await lead();
    } catch (...) {
        // The key must not outlive its fetch, or later calls would wait for
        // ever; everyone gets the failure result.
        if (state->alive)
            LogError(
                "The fetch " + key + " ended with an error: " + engine::DescribeCurrentException(),
                suppressErrors);
        // Set after the log line, and needed because waiters and the caller are served from result
        // whichever way the leader ended.
        result = failure;
    }
    // Wrapped once as std::any, since the table holds waiters for fetches of every result type in
    // one container.
    const std::any shared = result;
    // A waiter's callback may start a fetch of the same content while the
    // key is still here: it joins this list and is served too.
    for (;;) {
        // Looked up afresh on each pass, because a waiter's callback may change the table and
        // leave an older iterator invalid.
        auto it = state->requests.find(key);
        if (it == state->requests.end() || it->second.empty())
            break;
        // Taken out of the list before it is called. The call may append to the same vector, which
        // could move its elements while one of them was running.
        Waiter next = std::move(it->second.front());
        it->second.erase(it->second.begin());
        next(shared);
    }
    // Removed before the leader's own callback runs. If that callback asks for the same content
    // again, it starts a new fetch instead of joining one that has already served its waiters.
    state->requests.erase(key);
    // A callback of an owner that went with its manager is not called.
    if (state->alive)
        ActionUtilities::SafeCall(callback, result);
    co_return result;
}

// Ends a call whose path was rejected. It does not touch the table of requests, so nothing waits
// on it, but the callback is still called, with the failure value, as it would be after a failed
// download.
template <typename T>
engine::Task<T> QuarloRemoteAssetManager::Refuse(std::string path,
                                                 std::function<void(const T&)> callback, T failure,
                                                 bool suppressErrors) const {
    LogError(RefusedPathText(path), suppressErrors);
    ActionUtilities::SafeCall(callback, failure);
    co_return failure;
}

// A plain function and not a coroutine: the waiter is in the list by the time the task is
// returned, so the leader cannot finish between the call and the co_await.
engine::Task<std::any> QuarloRemoteAssetManager::AwaitConcurrentRequest(std::string key) {
    engine::TaskCompletionSource<std::any> source;
    auto it = m_shared->requests.find(key);
    if (it == m_shared->requests.end()) {
        // With no such request there is nobody to complete the task, so it is completed at once
        // with an empty value. RunMerged turns that into the failure result.
        source.TrySetResult(std::any());
        return source.Task();
    }
    // The lambda holds its own copy of source, because the local one is gone when the leader
    // answers.
    it->second.push_back([source](const std::any& result) { source.TrySetResult(result); });
    return source.Task();
}

// --- fetch operations -------------------------------------------------------------

engine::Task<Response> QuarloRemoteAssetManager::LoadJSON(
    std::string path, bool antiCache, std::optional<std::string> customHost,
    engine::CancellationToken cancellation, engine::Progress onProgress, JsonCallback callback,
    std::optional<int32_t> fetchAttemptCap, bool suppressErrors) {
    if (!IsPathAllowed(path))
        return Refuse<Response>(std::move(path), std::move(callback), Response(), suppressErrors);
    std::string key = GetConcurrentRequestKey("LoadJSON", path, customHost);
    const int32_t cap = CapOf(fetchAttemptCap);
    // The leader captures copies of the arguments. It runs inside a coroutine that can outlast
    // this call, so references to the parameters would dangle.
    return RunMerged<Response>(
        std::move(key),
        [=, this] {
            return LeadJSON(path, antiCache, customHost, cancellation, onProgress, cap,
                            suppressErrors);
        },
        std::move(callback), Response(), suppressErrors);
}

engine::Task<std::shared_ptr<engine::Sprite>> QuarloRemoteAssetManager::LoadSprite(
    std::string path, engine::Progress onProgress, std::optional<std::string> customHost,
    bool antiCache, engine::CancellationToken cancellation, SpriteCallback callback,
    std::optional<int32_t> fetchAttemptCap, bool suppressErrors) {
    using Result = std::shared_ptr<engine::Sprite>;
    if (!IsPathAllowed(path))
        return Refuse<Result>(std::move(path), std::move(callback), nullptr, suppressErrors);
    std::string key = GetConcurrentRequestKey("LoadSprite", path, customHost);
    // The attempt cap is passed on unresolved, because LeadSprite calls LoadTexture2D, which
    // applies CapOf itself.
    return RunMerged<Result>(
        std::move(key),
        [=, this] {
            return LeadSprite(path, onProgress, customHost, antiCache, cancellation,
                              fetchAttemptCap, suppressErrors);
        },
        std::move(callback), nullptr, suppressErrors);
}

engine::Task<std::shared_ptr<engine::Texture>> QuarloRemoteAssetManager::LoadTexture2D(
    std::string imagePath, engine::Progress onProgress, std::optional<std::string> customHost,
    bool antiCache, engine::CancellationToken cancellation, TextureCallback callback,
    std::optional<int32_t> fetchAttemptCap, bool suppressErrors) {
    using Result = std::shared_ptr<engine::Texture>;
    if (!IsPathAllowed(imagePath))
        return Refuse<Result>(std::move(imagePath), std::move(callback), nullptr, suppressErrors);
    // Sprite fetches arrive here too, through LeadSprite. A sprite and a plain texture of the same
    // path and host therefore share one download, although their outer keys differ.
    std::string key = GetConcurrentRequestKey("LoadTexture2D", imagePath, customHost);
    const int32_t cap = CapOf(fetchAttemptCap);
    return RunMerged<Result>(
        std::move(key),
        [=, this] {
            return LeadTexture2D(imagePath, onProgress, customHost, antiCache, cancellation, cap,
                                 suppressErrors);
        },
        std::move(callback), nullptr, suppressErrors);
}

engine::Task<QuarloRemoteAssetManager::TemplateResult>
QuarloRemoteAssetManager::LoadTemplateFromAssetBundle(std::string path, uint32_t version,
                                                      bool antiCache, engine::Progress onProgress,
                                                      std::optional<std::string> customHost,
                                                      engine::CancellationToken cancellation,
                                                      TemplateCallback callback,
                                                      std::optional<int32_t> fetchAttemptCap) {
    if (!IsPathAllowed(path)) {
        // Built in its own statement before the call, since the call moves path away and the text
        // needs it.
        TemplateResult refused{nullptr, RefusedPathText(path)};
        return Refuse<TemplateResult>(std::move(path), std::move(callback), std::move(refused),
                                      false);
    }
    std::string key = GetConcurrentRequestKey("LoadTemplateFromAssetBundle", path, customHost);
    return RunMerged<TemplateResult>(
        std::move(key),
        [=, this] {
            return LeadTemplate(path, version, antiCache, onProgress, customHost, cancellation,
                                fetchAttemptCap);
        },
        std::move(callback), {nullptr, "The template fetch of " + path + " ended with an error"},
        false);
}

engine::Task<FetchResponse> QuarloRemoteAssetManager::LoadAssetBundle(
    std::string path, bool antiCache, engine::Progress onProgress,
    std::optional<std::string> customHost, engine::CancellationToken cancellation,
    BundleCallback callback, std::optional<int32_t> fetchAttemptCap, bool suppressErrors) {
    // The overload without a version asks for version number 0 and otherwise takes the same route
    // as a versioned request.
    return LoadAssetBundleUsingVersion(std::move(path), engine::VersionId(0u), antiCache,
                                       std::move(onProgress), std::move(customHost),
                                       std::move(cancellation), std::move(callback),
                                       fetchAttemptCap, suppressErrors);
}

engine::Task<QuarloRemoteAssetManager::BundleResult> QuarloRemoteAssetManager::LoadAssetBundle(
    std::string path, uint32_t version, bool antiCache, engine::Progress onProgress,
    std::optional<std::string> customHost, engine::CancellationToken cancellation,
    BundleCallback callback, std::optional<int32_t> fetchAttemptCap, bool suppressErrors) {
    // The callback receives the FetchResponse while this wait is still running, before the pair
    // below is made. Nothing of the manager is used afterwards, so no alive check is needed.
    const FetchResponse response = co_await LoadAssetBundleUsingVersion(
        std::move(path), engine::VersionId(version), antiCache, std::move(onProgress),
        std::move(customHost), std::move(cancellation), std::move(callback), fetchAttemptCap,
        suppressErrors);
    co_return BundleResult{response.AssetBundle(), response.ErrorMessage()};
}

engine::Task<FetchResponse> QuarloRemoteAssetManager::LoadAssetBundleUsingVersion(
    std::string path, engine::VersionId versionIdentifier, bool antiCache,
    engine::Progress onProgress, std::optional<std::string> customHost,
    engine::CancellationToken cancellation, BundleCallback callback,
    std::optional<int32_t> fetchAttemptCap, bool suppressErrors) {
    if (!IsPathAllowed(path)) {
        // Made before path is moved into the call, as for templates.
        FetchResponse refused(nullptr, RefusedPathText(path));
        return Refuse<FetchResponse>(std::move(path), std::move(callback), std::move(refused),
                                     suppressErrors);
    }
    std::string key = GetConcurrentRequestKey("LoadAssetBundleUsingVersion", path, customHost);
    const int32_t cap = CapOf(fetchAttemptCap);
    // Handed out only if the leader throws. Failures the leader foresees bring their own, more
    // exact text.
    FetchResponse failure(nullptr, "The asset bundle fetch of " + path + " ended with an error");
    return RunMerged<FetchResponse>(
        std::move(key),
        [=, this] {
            return LeadAssetBundle(path, versionIdentifier, antiCache, onProgress, customHost,
                                   cancellation, cap, suppressErrors);
        },
        std::move(callback), std::move(failure), suppressErrors);
}

// --- leaders ------------------------------------------------------------------

engine::Task<Response> QuarloRemoteAssetManager::LeadJSON(std::string path, bool antiCache,
                                                          std::optional<std::string> customHost,
                                                          engine::CancellationToken cancellation,
                                                          engine::Progress onProgress, int32_t cap,
                                                          bool suppressErrors) {
    // Tested once before the loop, because no number of attempts helps without a host.
    if (!IsHostValid(HostOf(customHost))) {
        LogError("Error - trying to fetch remote JSON from path " + path + " but no host provided.",
                 suppressErrors);
        co_return Response();
    }
    // Built once, so with antiCache all attempts of this fetch carry the same time stamp.
    const std::string url = BuildRequestUrl(path, antiCache, customHost);
    QuarloLogger::Debug("Requesting JSON file from: " + url);
    const std::shared_ptr<Shared> state = m_shared;
    // The cap counts requests, the first included: a cap of 3 means at most three downloads.
    for (int32_t i = 1; i <= cap; ++i) {
        engine::HttpResponse response;
        std::optional<std::string> raised;
        try {
            response = co_await SendAttempt(url, cancellation, onProgress);
        } catch (...) {
            // Catches what a progress handler threw, so for JSON a throwing handler costs one
            // attempt and does not end the whole fetch.
            raised = engine::DescribeCurrentException();
        }
        // Comes before the log calls and HadNetworkError, which are members of the manager.
        if (!state->alive)
            co_return Response();
        // A cancelled wait counts as a failed attempt like any raised error.
        if (!raised && response.Outcome == engine::HttpOutcome::Cancelled)
            raised = response.ErrorText;
        if (raised) {
            LogError(Attempt(i) + "Failed requesting JSON file: \n" + *raised, suppressErrors);
            continue;
        }
        if (HadNetworkError(response)) {
            // Connection trouble is logged as fatal, one level above the other failures here,
            // unless suppressErrors lowers it to a warning.
            LogFatal(Attempt(i) + "Cannot load remote config '" + path + "': " + response.ErrorText,
                     suppressErrors);
            continue;
        }
        std::string parseError;
        std::optional<engine::Json> node =
            engine::JsonText::ParseOrdered(response.Text(), parseError);
        // An answer that is not valid JSON is requested again like a failed download, as long as
        // attempts are left.
        if (!node) {
            LogError(Attempt(i) + parseError, suppressErrors);
            continue;
        }
        QuarloLogger::Debug(Attempt(i) + "Remote JSON file received: " + node->dump());
        co_return Response(ResponseStatus::Success,
                           std::make_shared<const engine::Json>(std::move(*node)));
    }
    // Reached when the attempts are used up; the default Response stands for failure.
    co_return Response();
}

engine::Task<std::shared_ptr<engine::Texture>> QuarloRemoteAssetManager::LeadTexture2D(
    std::string imagePath, engine::Progress onProgress, std::optional<std::string> customHost,
    bool antiCache, engine::CancellationToken cancellation, int32_t cap, bool suppressErrors) {
    // The cache is tried before the host is checked, so an image already on disk loads even when
    // no host is set. antiCache skips this reading step, but the downloaded image is still saved
    // below.
    if (!antiCache) {
        const std::string file = LocalDataUtilities::CachePath(imagePath);
        if (!file.empty() && engine::Files::Exists(file)) {
            // A cache file that does not load is fetched again (and replaced).
            if (auto cached = LocalDataUtilities::LoadTexture2DFromDisk(file))
                co_return cached;
        }
    }
    if (!IsHostValid(HostOf(customHost))) {
        LogError(
            "Unable to fetch texture from path " + imagePath + " - no valid host was specified.",
            suppressErrors);
        co_return nullptr;
    }
    const std::string url = BuildRequestUrl(imagePath, antiCache, customHost);
    const std::shared_ptr<Shared> state = m_shared;
    for (int32_t n = 1; n <= cap; ++n) {
        QuarloLogger::Debug("Requesting image load: " + url + ". Try num: " + std::to_string(n));
        // There is no catch here, unlike in LeadJSON: an exception from a progress handler leaves
        // the loop and reaches RunMerged, which ends the fetch with a null texture.
        const engine::HttpResponse response = co_await SendAttempt(url, cancellation, onProgress);
        if (!state->alive)
            co_return nullptr;
        // A cancellation ends the fetch at once and logs only a debug line, where LeadJSON counts
        // it as a failed attempt.
        if (response.Outcome == engine::HttpOutcome::Cancelled) {
            QuarloLogger::Debug("The image loading operation of " + url + " was cancelled.");
            co_return nullptr;
        }
        if (HadNetworkError(response)) {
            LogError(
                Attempt(n) + "Error loading remote image, request error: " + response.ErrorText,
                suppressErrors);
            if (n == cap)
                co_return nullptr;
            continue;
        }
        // Only network errors are tried again. An answer that arrived but does not decode ends the
        // fetch with null.
        std::optional<engine::Texture> decoded = engine::ImageCodec::Decode(response.Body);
        if (!decoded) {
            LogError(Attempt(n) + "Error loading remote image, the answer of " + url +
                         " is not an image",
                     suppressErrors);
            co_return nullptr;
        }
        // A PNG keeps its alpha channel even when opaque, so that the cache
        // writes it back as a lossless PNG rather than a JPG.
        std::string headerError;
        // The format is read from the downloaded bytes and not from the path, so a PNG served
        // under another extension is recognised too.
        const auto header = engine::ImageCodec::ReadHeader(response.Body, headerError);
        if (header && header->format == engine::ImageFormat::Png)
            decoded->ConvertTo(engine::TextureFormat::RGBA32);
        auto texture = std::make_shared<engine::Texture>(std::move(*decoded));
        // Narrower images are placeholders: used, but not kept.
        if (texture->Width() >= 6)
            LocalDataUtilities::SaveImageToDisk(imagePath, *texture);
        co_return texture;
    }
    co_return nullptr;
}

engine::Task<std::shared_ptr<engine::Sprite>> QuarloRemoteAssetManager::LeadSprite(
    std::string path, engine::Progress onProgress, std::optional<std::string> customHost,
    bool antiCache, engine::CancellationToken cancellation, std::optional<int32_t> fetchAttemptCap,
    bool suppressErrors) {
    // Goes through the public method and not LeadTexture2D, which brings in the path check, the
    // merging and the cap. The callback is left empty because the sprite's own callback is called
    // by RunMerged.
    const std::shared_ptr<engine::Texture> texture =
        co_await LoadTexture2D(path, std::move(onProgress), std::move(customHost), antiCache,
                               std::move(cancellation), {}, fetchAttemptCap, suppressErrors);
    // The width limits differ by one step: a 4-pixel texture gives no sprite, a 5-pixel one gives
    // a sprite but is not written to the cache, and from 6 pixels on both happen.
    if (!texture || texture->Width() < 5)
        co_return nullptr;
    co_return engine::Sprite::Create(texture,
                                     engine::Rect(0, 0, static_cast<float>(texture->Width()),
                                                  static_cast<float>(texture->Height())),
                                     {0.5f, 0.5f});
}

engine::Task<QuarloRemoteAssetManager::TemplateResult> QuarloRemoteAssetManager::LeadTemplate(
    std::string path, uint32_t version, bool antiCache, engine::Progress onProgress,
    std::optional<std::string> customHost, engine::CancellationToken cancellation,
    std::optional<int32_t> fetchAttemptCap) {
    const std::shared_ptr<Shared> state = m_shared;
    // suppressErrors is false for the inner fetch, so a failed bundle is logged as an error there
    // and needs no second log line here.
    const BundleResult fetched = co_await LoadAssetBundle(
        path, version, antiCache, std::move(onProgress), std::move(customHost),
        std::move(cancellation), {}, fetchAttemptCap, false);
    if (!state->alive)
        co_return TemplateResult{nullptr, fetched.second};
    const std::shared_ptr<engine::Bundle>& bundle = fetched.first;
    // The bundle's error text is handed on as the template's.
    if (!bundle)
        co_return TemplateResult{nullptr, fetched.second};
    const std::vector<std::string> names = bundle->AssetNames();
    if (names.empty()) {
        const std::string text = "Bundle " + bundle->Name() + " does not contain any assets.";
        LogError(text, false);
        co_return TemplateResult{nullptr, text};
    }
    const auto& entries = bundle->Entries();
    // Names and entries are matched by index. The type is tested only where an entry exists for
    // the index; a name without one is tried by loading it.
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Only templates are built: decoding the bundle's images to find
        // the template would be wasted.
        if (i < entries.size() && entries[i].type != engine::Template::TypeName)
            continue;
        std::shared_ptr<engine::Template> loaded = bundle->Load<engine::Template>(names[i]);
        if (!loaded)
            continue;
        // A bundle's texts carry the bundle's copies of shaders: every
        // instance is bound to the app's own shaders of the same names.
        auto found =
            std::make_shared<engine::Template>(loaded->WithPostBuild([](engine::GameObject& root) {
                // Runs on each object built from the template, not once on the template, because
                // every instance brings its own text components.
                MaterialRefresher::ReapplyShadersOnTextComponents(root);
            }));
        // Comes after the load, since the template has to be taken from the bundle first.
        bundle->Unload(true);
        if (i > 0)
            QuarloLogger::Error("Bundle " + path +
                                " did not hold the object template as its first asset; the one "
                                "at index " +
                                std::to_string(i) + " was loaded instead.");
        co_return TemplateResult{found, std::nullopt};
    }
    // Both parts are empty when the bundle has assets but no template among them. Callers must
    // therefore test the template itself and not rely on an error text being present.
    co_return TemplateResult{nullptr, std::nullopt};
}

engine::Task<FetchResponse> QuarloRemoteAssetManager::LeadAssetBundle(
    std::string path, engine::VersionId version, bool antiCache, engine::Progress onProgress,
    std::optional<std::string> customHost, engine::CancellationToken cancellation, int32_t cap,
    bool suppressErrors) {
    if (!IsHostValid(HostOf(customHost))) {
        const std::string text =
            "Unable to fetch asset bundle from path " + path + " - no valid host was specified.";
        LogError(text, suppressErrors);
        co_return FetchResponse(nullptr, text);
    }
    // Checked after the host and before any request, so an invalid version costs no attempt.
    if (!version.IsValid()) {
        const std::string text =
            "Cannot create asset bundle request for: " + path + " - version identifier is invalid.";
        LogError(text, suppressErrors);
        co_return FetchResponse(nullptr, text);
    }
    const std::string url = BuildRequestUrl(path, antiCache, customHost);
    FetchResponse result(nullptr, std::nullopt);
    const std::shared_ptr<Shared> state = m_shared;
    for (int32_t i = 1; i <= cap; ++i) {
        const engine::BundleResult fetched = co_await SendBundleAttempt(
            url, version, cancellation, onProgress, KeepVersionZeroByPath);
        if (!state->alive)
            co_return FetchResponse(nullptr,
                                    "The asset bundle fetch of " + url + " ended with its manager");
        // Success is tested first: a bundle that arrived although the token was cancelled is still
        // returned. A failed attempt under a cancelled token ends the loop, whatever the error
        // text says.
        if (!fetched.Succeeded() && cancellation.IsCancellationRequested()) {
            const std::string text =
                "The asset bundle loading operation of " + url + " was cancelled.";
            QuarloLogger::Debug(text);
            co_return FetchResponse(nullptr, text);
        }
        if (fetched.Succeeded()) {
            QuarloLogger::Debug("Asset bundle " + path + " loaded successfully");
            co_return FetchResponse(fetched.AssetBundle, std::nullopt);
        }
        // The download itself worked here, so asking again would bring the same content; the fetch
        // ends without using the remaining attempts.
        if (fetched.ErrorMessage == engine::ContentHost::kNoBundle) {
            const std::string text = Attempt(i) + "Cannot download asset bundle: " + url +
                                     ". Bundle is empty or its content are duplicate of already "
                                     "loaded bundle.";
            LogError(text, suppressErrors);
            co_return FetchResponse(nullptr, text);
        }
        // The HTTP layer answers with an outcome and never raises: connection
        // errors and HTTP statuses alike land here.
        LogError(Attempt(i) + "Cannot find asset bundle file: " + url +
                     ". Error is: " + fetched.ErrorMessage,
                 suppressErrors);
        // Only the last attempt's error reaches the caller; the earlier ones are in the log.
        if (i == cap)
            result = FetchResponse(nullptr, fetched.ErrorMessage);
    }
    co_return result;
}

// --- supporting operations ----------------------------------------------------

std::string QuarloRemoteAssetManager::GetConcurrentRequestKey(
    std::string_view methodName, std::string_view path,
    const std::optional<std::string>& customHost) const {
    const std::optional<std::string>& host = HostOf(customHost);
    // For method "LoadJSON", host "h" and path "a/b.json" the key is "LoadJSON/h/a/b.json".
    // Version, antiCache and the attempt cap are not part of it, so calls that differ only in
    // those are merged.
    return PathJoin({methodName, host ? std::string_view(*host) : std::string_view(), path});
}

bool QuarloRemoteAssetManager::IsHostValid(const std::optional<std::string>& host) const {
    if (!host)
        return false;
    for (unsigned char c : *host) {
        // A host made only of white space counts as missing. The loop variable is unsigned because
        // std::isspace is undefined for negative values, which a plain char above 127 may become.
        if (!std::isspace(c))
            return true;
    }
    return false;
}

std::string QuarloRemoteAssetManager::BuildRequestUrl(
    std::string_view path, bool antiCache, const std::optional<std::string>& customHost) const {
    const std::optional<std::string>& host = HostOf(customHost);
    std::string url = PathJoin({host ? std::string_view(*host) : std::string_view(), path});
    if (antiCache) {
        using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
        // The time is converted to 100-nanosecond ticks and moved to a count from year 1. One
        // second after 1970-01-01 gives 10000000 + 621355968000000000 = 621355968010000000. The
        // changing number makes each such URL new to caches along the way.
        const int64_t ticks =
            std::chrono::duration_cast<Ticks>(engine::Clock::NowLocal().time_since_epoch())
                .count() +
            kTicksAtUnixEpoch;
        url += "?c=" + std::to_string(ticks);
    }
    return url;
}

// Cancelled is not among these outcomes, so callers have to handle it before they ask this.
bool QuarloRemoteAssetManager::HadNetworkError(const engine::HttpResponse& request) const {
    return request.Outcome == engine::HttpOutcome::ConnectionError ||
           request.Outcome == engine::HttpOutcome::ProtocolError ||
           request.Outcome == engine::HttpOutcome::Timeout;
}

// suppressErrors lowers the level to a warning; the message is logged either way.
void QuarloRemoteAssetManager::LogError(const std::string& message, bool suppressErrors) const {
    if (suppressErrors)
        QuarloLogger::Warn(message);
    else
        QuarloLogger::Error(message);
}

void QuarloRemoteAssetManager::LogFatal(const std::string& message, bool suppressErrors) const {
    if (suppressErrors)
        QuarloLogger::Warn(message);
    else
        QuarloLogger::Fatal(message);
}

// Puts one slash between parts and skips empty ones: {"a", "", "b/", "c"} gives "a/b/c", since
// "b/" already ends with a slash. A slash at the start of a part is not removed.
std::string QuarloRemoteAssetManager::PathJoin(const std::vector<std::string_view>& parts) {
    std::string joined;
    for (std::string_view part : parts) {
        if (part.empty())
            continue;
        if (!joined.empty() && joined.back() != '/')
            joined += '/';
        joined += part;
    }
    return joined;
}

bool QuarloRemoteAssetManager::IsPathAllowed(std::string_view path) {
    // A colon before the first slash is taken for a scheme, so "a:b" is refused, while "a/b:c"
    // passes this test. With no slash at all, find returns npos, the largest value, and any colon
    // counts as coming first.
    const std::size_t colon = path.find(':');
    if (colon != std::string_view::npos && colon < path.find('/'))
        return false;
    // Only the verdict of SafeJoin matters. "content" is a placeholder folder, and the joined path
    // is thrown away.
    return engine::Paths::SafeJoin("content", path).has_value();
}
