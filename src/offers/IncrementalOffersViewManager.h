#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "offers/OfferBundleCache.h"
#include "platform/contract/IQuarloPopupRef.h"
#include "platform/contract/QuarloPopupAddMode.h"

namespace engine {
class Bundle;
class GameObject;
class SpriteAtlas;
class Template;
}  // namespace engine

class IContentContainerGameAdapter;
class IGeneralGameAdapter;
class IMSInteractionZone;
class IPopupGameAdapter;
class IncrementalOffer;
class IncrementalOffersContentContainer;
class QuarloRemoteAssetManager;

// Turns an incremental offer's model into a shown popup. The offer's zone
// names a bundle on the content host (its Source) that holds either a whole
// popup template or only the art (a sprite atlas) for the app's own template
// from the content container. The manager downloads and keeps the bundle
// until the offer closes, has the host show the popup as an overlay, binds
// the model to every model receiver under it and, for the app's template,
// skins every skin receiver with the atlas and the default font. Popups are
// recorded by the zone's template id.
//
//   IncrementalOffersViewManager views(&popups, &containers, &general);
//   auto shown = views.ShowPopup(offer, QuarloPopupAddMode::Queue);  co_await shown;
//
// Failures end as a false or null result with a log line; the loading
// overlay that a load shows is hidden on every end. The adapters are not
// owned and must outlive the manager. Main thread only.
class IncrementalOffersViewManager {
public:
    static constexpr float CONTENT_CONTAINER_TIMEOUT_SECONDS = 15.0f;

    // A popup template and whether it came from the offer's bundle (else it
    // is the app's own, to be skinned).
    struct PopupTemplate {
        std::shared_ptr<engine::Template> popupTemplate;
        bool loadedFromBundle = false;
    };

    IncrementalOffersViewManager(IPopupGameAdapter* popupGameAdapter,
                                 IContentContainerGameAdapter* contentContainerGameAdapter,
                                 IGeneralGameAdapter* generalGameAdapter);
    ~IncrementalOffersViewManager();
    IncrementalOffersViewManager(const IncrementalOffersViewManager&) = delete;
    IncrementalOffersViewManager& operator=(const IncrementalOffersViewManager&) = delete;

    // Loads the offer's template, shows it and binds (and skins) its views;
    // true once the popup is recorded.
    engine::Task<bool> ShowPopup(std::shared_ptr<IncrementalOffer> offer,
                                 QuarloPopupAddMode popupAddMode);
    // Whether a popup is recorded for the offer's template id and still
    // exists.
    bool IsPopupOpen(const IncrementalOffer& offer) const;
    // Releases the offer's bundle and forgets its popup, closing it first
    // when closedManually (otherwise it is going away by itself).
    void ClosePopup(const IncrementalOffer& offer, bool closedManually);
    // Unloads the bundle kept for the zone's Source; what was made from it
    // stays.
    void Unload(const IMSInteractionZone& iZone);

    // The popup template for the offer: the bundle's first template, else
    // the app's own; none when the bundle or the app's template cannot be
    // had.
    engine::Task<std::optional<PopupTemplate>> LoadBundleAssets(
        std::shared_ptr<IncrementalOffer> offer);
    // The content container's popup template; null without a container.
    engine::Task<std::shared_ptr<engine::Template>> LoadLocalTemplates();
    // The host's container, fetched once (within 15 s of real time) and
    // kept; null with an Error line when none came (the next call asks
    // again).
    engine::Task<std::shared_ptr<const IncrementalOffersContentContainer>> GetContentContainer();
    void InjectModelToAllViewsFromRoot(const std::shared_ptr<IncrementalOffer>& offer,
                                       engine::GameObject& rootView);
    engine::Task<void> InjectSpritesToAllViewsFromRoot(std::shared_ptr<IncrementalOffer> offer,
                                                       engine::Ref<engine::GameObject> rootView);
    // The bundle kept under key, or null.
    std::shared_ptr<engine::Bundle> GetBundleFromDictionary(const std::string& key) const;
    // The bundle at path on host (version 0, anti-cache on); null with an
    // Error line carrying the download's error.
    engine::Task<std::shared_ptr<engine::Bundle>> DownloadBundleFromCDN(std::string host,
                                                                        std::string path);

    // The manager's downloader (tests count its fetches).
    QuarloRemoteAssetManager& RemoteAssetManager() { return bundleDictionary.RemoteAssetManager(); }

private:
    struct OpenPopup {
        engine::Ref<IQuarloPopupRef> popup;
        // The skin's atlas, held while the popup shows it.
        std::shared_ptr<const engine::SpriteAtlas> skin;
    };

    void CloseLoading();

    OfferBundleCache bundleDictionary;
    std::map<std::string, OpenPopup> openPopupsDict;
    IContentContainerGameAdapter* contentContainerGameAdapter = nullptr;
    IPopupGameAdapter* popupGameAdapter = nullptr;
    IGeneralGameAdapter* generalGameAdapter = nullptr;
    std::shared_ptr<const IncrementalOffersContentContainer> incrementalOffersContentContainer;
};
