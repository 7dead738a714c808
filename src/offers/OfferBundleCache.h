#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/tasks/Task.h"

namespace engine {
class Bundle;
}  // namespace engine

class QuarloRemoteAssetManager;

// The bundles of the offers' popups on the content host, kept by the zone's
// Source from their download until the offer closes (Unload); reopening
// downloads again. Shared by the incremental and the endless view managers,
// whose download error lines differ only in their lead. Main thread only.
class OfferBundleCache {
public:
    // downloadErrorLead opens the Error line of a failed download, the
    // manager's error text following on the next line.
    explicit OfferBundleCache(std::string downloadErrorLead);
    ~OfferBundleCache();
    OfferBundleCache(const OfferBundleCache&) = delete;
    OfferBundleCache& operator=(const OfferBundleCache&) = delete;

    // The bundle kept under source, or null.
    std::shared_ptr<engine::Bundle> Get(const std::string& source) const;
    // The bundle kept under source, else downloaded from host and kept; null
    // with the Error line "failed getting bundle for iZone {zoneId}" when it
    // cannot be had.
    engine::Task<std::shared_ptr<engine::Bundle>> GetOrDownload(std::string source,
                                                                std::string zoneId,
                                                                std::string host);
    // The bundle at path on host (version 0, anti-cache on; the manager's
    // default host when host is empty); null with the download's Error line.
    engine::Task<std::shared_ptr<engine::Bundle>> Download(std::string host, std::string path);
    // Unloads and forgets the bundle kept under source; what was made from it
    // stays.
    void Unload(const std::string& source);

    // The downloader (tests count its fetches).
    QuarloRemoteAssetManager& RemoteAssetManager() { return *m_remoteAssetManager; }

private:
    std::string m_downloadErrorLead;
    std::map<std::string, std::shared_ptr<engine::Bundle>> m_bundles;
    std::unique_ptr<QuarloRemoteAssetManager> m_remoteAssetManager;
};
