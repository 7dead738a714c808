/*
 * Shows and closes the popups of endless offers, one recorded per zone id. Showing loads the
 * zone's asset bundle under a loading overlay, instantiates its popup template, hands that to the
 * popup host and binds the model to the views of the popup that results. Closing unloads the
 * bundle and forgets the record. Bundles are keyed by the zone's source, popups by its id.
 */
#include "offers/EndlessOffersViewManager.h"

#include <optional>
#include <utility>
#include <vector>

#include "engine/assets/Bundle.h"
#include "engine/assets/Template.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/Waits.h"
#include "messaging/IMSInteractionZone.h"
#include "offers/EndlessOffersIModelReceiver.h"
#include "offers/EndlessOffersModel.h"
#include "platform/contract/IGeneralGameAdapter.h"
#include "platform/contract/IPopupGameAdapter.h"
#include "platform/logging/QuarloLogger.h"

namespace {

std::string ZoneIdOf(const EndlessOffersModel& offer) {
    return offer.IZone ? offer.IZone->Id() : "";
}

std::string SourceOf(const IMSInteractionZone& zone) {
    return zone.Source().value_or("");
}

}  // namespace

EndlessOffersViewManager::EndlessOffersViewManager(IPopupGameAdapter* popupGameAdapter,
                                                   IGeneralGameAdapter* generalGameAdapter)
    : _bundleDictionary("Failed getting endless offer asset bundle."),
      _popupGameAdapter(popupGameAdapter),
      _generalGameAdapter(generalGameAdapter) {}

EndlessOffersViewManager::~EndlessOffersViewManager() = default;

engine::Task<bool> EndlessOffersViewManager::ShowPopup(std::shared_ptr<EndlessOffersModel> offer,
                                                       QuarloPopupAddMode popupAddMode) {
    // The model is taken by value, so the coroutine shares ownership of it while the awaits below
    // are suspended.
    if (!offer || !offer->IZone)
        co_return false;
    auto loading = LoadBundleAssets(offer);
    std::shared_ptr<engine::Template> popupTemplate = co_await loading;
    if (!popupTemplate || _popupGameAdapter == nullptr)
        co_return false;
    // The host shows a copy of what it is given: the instance built here is
    // only the model of that copy.
    engine::GameObject* content = popupTemplate->Instantiate(nullptr);
    IQuarloPopupRef* popup = nullptr;
    if (content != nullptr)
        popup = _popupGameAdapter->ShowOverlay("", true, content, popupAddMode, std::nullopt,
                                               std::nullopt);
    // The built instance is destroyed when the host showed a copy or nothing at all. It is kept
    // when the popup's content is that very object, since destroying it would empty the popup on
    // screen.
    if (content != nullptr && (popup == nullptr || popup->Content() != content))
        engine::Destroy(content);
    // A popup without content counts as not shown; returning here leaves no record, so IsPopupOpen
    // is not misled.
    if (popup == nullptr || popup->Content() == nullptr) {
        QuarloLogger::Error("The endless offer popup of zone " + offer->IZone->Id() +
                            " could not be shown.");
        co_return false;
    }
    // Recorded before the views are bound, so a receiver that asks IsPopupOpen during
    // InitializeModel finds the entry.
    _openPopupsDict[ZoneIdOf(*offer)] = engine::Ref<IQuarloPopupRef>(popup);
    // Binds the popup's own content, not the instance built above, which may already be destroyed.
    InjectModelToAllViewsFromRoot(offer, *popup->Content());
    co_return true;
}

bool EndlessOffersViewManager::IsPopupOpen(const EndlessOffersModel& offer) const {
    const auto found = _openPopupsDict.find(ZoneIdOf(offer));
    // The entry alone is not enough: ClosePopup is what erases it, so it can outlast a popup that
    // ended another way. The reference and its root object are tested as well.
    return found != _openPopupsDict.end() && found->second &&
           found->second->RootObject() != nullptr;
}

void EndlessOffersViewManager::ClosePopup(const EndlessOffersModel& offer, bool closedManually) {
    // Comes before the lookup, so the bundle is released even when no popup was recorded for the
    // zone.
    if (offer.IZone)
        Unload(*offer.IZone);
    const auto found = _openPopupsDict.find(ZoneIdOf(offer));
    if (found == _openPopupsDict.end())
        return;
    // Copied because erase invalidates found. Erasing before Close means that a close which leads
    // back into ClosePopup finds no entry and returns early.
    engine::Ref<IQuarloPopupRef> popup = found->second;
    _openPopupsDict.erase(found);
    // Without closedManually the record is dropped and the popup itself is left alone.
    if (closedManually && popup)
        popup->Close();
}

void EndlessOffersViewManager::Unload(const IMSInteractionZone& iZone) {
    _bundleDictionary.Unload(SourceOf(iZone));
}

engine::Task<std::shared_ptr<engine::Template>> EndlessOffersViewManager::LoadBundleAssets(
    std::shared_ptr<EndlessOffersModel> offer) {
    if (!offer || !offer->IZone)
        co_return nullptr;
    const std::string source = SourceOf(*offer->IZone);
    // From here on each return path must pass through CloseLoading; the early return above comes
    // before the overlay is shown.
    if (_popupGameAdapter != nullptr)
        _popupGameAdapter->ShowLoading();
    std::optional<std::string> host;
    // The CDN base path is asked for just when the bundle is not held yet, as a held one needs no
    // download.
    if (_generalGameAdapter != nullptr && !GetBundleFromDictionary(source))
        host = _generalGameAdapter->GetCdnBasePath();
    auto getting = _bundleDictionary.GetOrDownload(source, offer->IZone->Id(), host.value_or(""));
    std::shared_ptr<engine::Bundle> bundle = co_await getting;
    if (!bundle) {
        CloseLoading();
        co_return nullptr;
    }
    // Assets load the frame after they are asked for, as the bundle's own
    // asynchronous loads do.
    co_await engine::NextFrame();
    std::shared_ptr<engine::Template> popupTemplate = bundle->FirstOfType<engine::Template>();
    // Closed before the template is tested, so a bundle without one also ends the overlay; the
    // null returned then makes ShowPopup answer false.
    CloseLoading();
    if (!popupTemplate)
        QuarloLogger::Error("Endless offer: the bundle " + source + " of zone " +
                            offer->IZone->Id() + " holds no popup template.");
    co_return popupTemplate;
}

void EndlessOffersViewManager::InjectModelToAllViewsFromRoot(
    const std::shared_ptr<EndlessOffersModel>& offer, engine::GameObject& rootView) {
    // Inactive views are included because a panel that is activated later would otherwise have no
    // model.
    for (EndlessOffers::IModelReceiver* receiver :
         rootView.GetComponentsInChildren<EndlessOffers::IModelReceiver>(
             engine::IncludeInactive::Yes))
        receiver->InitializeModel(offer);
}

std::shared_ptr<engine::Bundle> EndlessOffersViewManager::GetBundleFromDictionary(
    const std::string& key) const {
    return _bundleDictionary.Get(key);
}

engine::Task<std::shared_ptr<engine::Bundle>> EndlessOffersViewManager::DownloadBundleFromCDN(
    std::string host, std::string path) {
    return _bundleDictionary.Download(std::move(host), std::move(path));
}

void EndlessOffersViewManager::CloseLoading() {
    if (_popupGameAdapter != nullptr)
        _popupGameAdapter->CloseLoading();
}
