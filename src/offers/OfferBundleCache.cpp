/*
 * Keeps one shared bundle per source string and fetches it on a miss. GetOrDownload looks in the
 * map, awaits Download and stores just a non-null result, so a source that failed is tried again
 * on the next call. Unload takes the entry out again.
 */
#include "offers/OfferBundleCache.h"

#include <optional>
#include <utility>

#include "engine/assets/Bundle.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/remote/QuarloRemoteAssetManager.h"

OfferBundleCache::OfferBundleCache(std::string downloadErrorLead)
    : m_downloadErrorLead(std::move(downloadErrorLead)),
      m_remoteAssetManager(std::make_unique<QuarloRemoteAssetManager>()) {}

// Defined here, where the manager's header is included: the unique_ptr needs the complete type to
// delete it.
OfferBundleCache::~OfferBundleCache() = default;

std::shared_ptr<engine::Bundle> OfferBundleCache::Get(const std::string& source) const {
    const auto found = m_bundles.find(source);
    return found == m_bundles.end() ? nullptr : found->second;
}

engine::Task<std::shared_ptr<engine::Bundle>> OfferBundleCache::GetOrDownload(std::string source,
                                                                              std::string zoneId,
                                                                              std::string host) {
    if (std::shared_ptr<engine::Bundle> kept = Get(source))
        co_return kept;
    // source is copied, not moved, because it is still the map key after the await.
    auto downloading = Download(std::move(host), source);
    std::shared_ptr<engine::Bundle> bundle = co_await downloading;
    if (!bundle) {
        QuarloLogger::Error("failed getting bundle for iZone " + zoneId);
        co_return nullptr;
    }
    m_bundles[source] = bundle;
    co_return bundle;
}

engine::Task<std::shared_ptr<engine::Bundle>> OfferBundleCache::Download(std::string host,
                                                                         std::string path) {
    std::optional<std::string> customHost;
    if (!host.empty())
        customHost = std::move(host);
    auto loading =
        m_remoteAssetManager->LoadAssetBundle(std::move(path), 0u, true, {}, std::move(customHost));
    QuarloRemoteAssetManager::BundleResult result = co_await loading;
    // When GetOrDownload is the caller, its zone line follows this one, so a failure logs two
    // Error lines.
    if (!result.first)
        QuarloLogger::Error(m_downloadErrorLead + "\n" + result.second.value_or(""));
    co_return result.first;
}

void OfferBundleCache::Unload(const std::string& source) {
    const auto found = m_bundles.find(source);
    if (found == m_bundles.end())
        return;
    // Moved out first, as the erase destroys the entry; the map has already forgotten the bundle
    // when its Unload runs.
    std::shared_ptr<engine::Bundle> bundle = std::move(found->second);
    m_bundles.erase(found);
    if (bundle)
        bundle->Unload(true);
}
