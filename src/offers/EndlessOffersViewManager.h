#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "offers/OfferBundleCache.h"
#include "platform/contract/IQuarloPopupRef.h"
#include "platform/contract/QuarloPopupAddMode.h"

namespace engine {
class Bundle;
class GameObject;
class Template;
}  // namespace engine

class EndlessOffersModel;
class IGeneralGameAdapter;
class IMSInteractionZone;
class IPopupGameAdapter;
class QuarloRemoteAssetManager;

// Turns an endless offer's model into a shown popup. The offer's zone names a
// bundle on the content host (its Source) that must carry the whole popup
// template: the manager downloads and keeps the bundle until the offer
// closes, has the host show the bundle's first template as an overlay popup
// at once, and binds the model to every EndlessOffers::IModelReceiver under
// it. There is no local template and no skin. Popups are recorded by the
// zone's id.
//
//   EndlessOffersViewManager views(&popups, &general);
//   auto shown = views.ShowPopup(model, QuarloPopupAddMode::AddToQueueEnd);  co_await shown;
//
// Failures end as a false result with an Error line; the loading overlay that
// a load shows is hidden on every end. The adapters are not owned and must
// outlive the manager. Main thread only.
class EndlessOffersViewManager {
public:
    EndlessOffersViewManager(IPopupGameAdapter* popupGameAdapter,
                             IGeneralGameAdapter* generalGameAdapter);
    ~EndlessOffersViewManager();
    EndlessOffersViewManager(const EndlessOffersViewManager&) = delete;
    EndlessOffersViewManager& operator=(const EndlessOffersViewManager&) = delete;

    // Loads the offer's template, shows it and binds its views; true once
    // the popup is recorded.
    engine::Task<bool> ShowPopup(std::shared_ptr<EndlessOffersModel> offer,
                                 QuarloPopupAddMode popupAddMode);
    // Whether a popup is recorded for the offer's zone id and still exists.
    bool IsPopupOpen(const EndlessOffersModel& offer) const;
    // Releases the offer's bundle and forgets its popup, closing it first
    // when closedManually (otherwise it is going away by itself).
    void ClosePopup(const EndlessOffersModel& offer, bool closedManually);
    // Unloads the bundle kept for the zone's Source; what was made from it
    // stays.
    void Unload(const IMSInteractionZone& iZone);
    // The bundle's first object template; null, with an Error line, when the
    // bundle cannot be had or holds none. Shows the loading overlay and hides
    // it on every end.
    engine::Task<std::shared_ptr<engine::Template>> LoadBundleAssets(
        std::shared_ptr<EndlessOffersModel> offer);
    void InjectModelToAllViewsFromRoot(const std::shared_ptr<EndlessOffersModel>& offer,
                                       engine::GameObject& rootView);
    // The bundle kept under key, or null.
    std::shared_ptr<engine::Bundle> GetBundleFromDictionary(const std::string& key) const;
    // The bundle at path on host (version 0, anti-cache on); null with the
    // Error line "Failed getting endless offer asset bundle." and the
    // download's error.
    engine::Task<std::shared_ptr<engine::Bundle>> DownloadBundleFromCDN(std::string host,
                                                                        std::string path);

    // Shows and hides the loading overlay for the controller too.
    IPopupGameAdapter* PopupGameAdapter() const { return _popupGameAdapter; }
    // The manager's downloader (tests count its fetches).
    QuarloRemoteAssetManager& RemoteAssetManager() {
        return _bundleDictionary.RemoteAssetManager();
    }

private:
    void CloseLoading();

    OfferBundleCache _bundleDictionary;
    std::map<std::string, engine::Ref<IQuarloPopupRef>> _openPopupsDict;
    IPopupGameAdapter* _popupGameAdapter = nullptr;
    IGeneralGameAdapter* _generalGameAdapter = nullptr;
};
