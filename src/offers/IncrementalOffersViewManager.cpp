/*
 * Carries an offer from its zone to a popup on screen and back. ShowPopup loads a template through
 * LoadBundleAssets, lets the host show an instance of it, records the popup, binds the model and,
 * for the app's own template, applies the skin. Two keys are in play: bundles are kept by the
 * zone's Source, popups by its template id. The coroutines suspend at several points where the
 * offer may be closed, so they hold shared pointers or Refs across each wait and look up the popup
 * record afresh afterwards. ClosePopup undoes both records.
 */
#include "offers/IncrementalOffersViewManager.h"

#include <utility>
#include <vector>

#include "engine/assets/Bundle.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/assets/Template.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/Waits.h"
#include "messaging/IMSInteractionZone.h"
#include "offers/ISkinReceiver.h"
#include "offers/IncrementalOffer.h"
#include "offers/IncrementalOffersContentContainer.h"
#include "offers/IncrementalOffersIModelReceiver.h"
#include "platform/contract/ContentContainerFetch.h"
#include "platform/contract/IContentContainerGameAdapter.h"
#include "platform/contract/IGeneralGameAdapter.h"
#include "platform/contract/IPopupGameAdapter.h"
#include "platform/logging/QuarloLogger.h"

namespace {

// Offers without a zone or a template id fall back to one common key and so share a popup record.
std::string TemplateIdOf(const IncrementalOffer& offer) {
    return offer.IZone ? offer.IZone->TemplateId().value_or("") : "";
}

std::string SourceOf(const IMSInteractionZone& zone) {
    return zone.Source().value_or("");
}

}  // namespace

IncrementalOffersViewManager::IncrementalOffersViewManager(
    IPopupGameAdapter* popupGameAdapter, IContentContainerGameAdapter* contentContainerGameAdapter,
    IGeneralGameAdapter* generalGameAdapter)
    : bundleDictionary("Failed getting incremental offer asset bundle."),
      contentContainerGameAdapter(contentContainerGameAdapter),
      popupGameAdapter(popupGameAdapter),
      generalGameAdapter(generalGameAdapter) {}

IncrementalOffersViewManager::~IncrementalOffersViewManager() = default;

engine::Task<bool> IncrementalOffersViewManager::ShowPopup(std::shared_ptr<IncrementalOffer> offer,
                                                           QuarloPopupAddMode popupAddMode) {
    if (!offer || !offer->IZone)
        co_return false;
    auto loading = LoadBundleAssets(offer);
    std::optional<PopupTemplate> loaded = co_await loading;
    // Nothing is logged here for a failed load, since the loading steps write their own lines.
    if (!loaded || popupGameAdapter == nullptr)
        co_return false;
    // The host shows a copy of what it is given: the instance built here is
    // only the model of that copy.
    engine::Ref<engine::GameObject> content(loaded->popupTemplate->Instantiate(nullptr));
    IQuarloPopupRef* popup = nullptr;
    if (content) {
        auto showing =
            popupGameAdapter->ShowOverlay(content.Get(), popupAddMode, std::nullopt, std::nullopt);
        popup = co_await showing;
    }
    // The instance is destroyed when the host showed nothing or shows its own copy; it is kept
    // only if the host adopted this very object. No model has been bound to it yet, so its views
    // have no offer to report as closed.
    if (content && (popup == nullptr || popup->Content() != content.Get()))
        engine::Destroy(content.Get());
    if (popup == nullptr || popup->Content() == nullptr) {
        QuarloLogger::Error("The incremental offer popup of zone " + offer->IZone->Id() +
                            " could not be shown.");
        co_return false;
    }
    const std::string templateId = TemplateIdOf(*offer);
    // Recorded before the binding and the skinning, so a close that comes while the font is
    // loading already finds the popup. An earlier record under the same template id is
    // overwritten.
    openPopupsDict[templateId] = OpenPopup{engine::Ref<IQuarloPopupRef>(popup), nullptr};
    engine::Ref<engine::GameObject> shown(popup->Content());
    InjectModelToAllViewsFromRoot(offer, *shown);
    // A template from the bundle is shown with the art it came with; only the app's own template
    // needs the atlas and the default font.
    if (!loaded->loadedFromBundle) {
        auto skinning = InjectSpritesToAllViewsFromRoot(offer, shown);
        co_await skinning;
    }
    co_return true;
}

bool IncrementalOffersViewManager::IsPopupOpen(const IncrementalOffer& offer) const {
    // A record can outlive its popup, so the handle and its root object are checked as well. A
    // stale record counts as not open, and the next ShowPopup replaces it.
    const auto found = openPopupsDict.find(TemplateIdOf(offer));
    return found != openPopupsDict.end() && found->second.popup &&
           found->second.popup->RootObject() != nullptr;
}

void IncrementalOffersViewManager::ClosePopup(const IncrementalOffer& offer, bool closedManually) {
    // The bundle is released even when no popup was recorded, for example after a load whose popup
    // could not be shown.
    if (offer.IZone)
        Unload(*offer.IZone);
    const auto found = openPopupsDict.find(TemplateIdOf(offer));
    if (found == openPopupsDict.end())
        return;
    // The handle is copied out because erasing invalidates the iterator. Erasing before Close
    // matters too: if closing the popup leads back into this method, the second call finds no
    // record and stops. The erase also lets go of the skin's atlas.
    engine::Ref<IQuarloPopupRef> popup = found->second.popup;
    openPopupsDict.erase(found);
    if (closedManually && popup)
        popup->Close();
}

void IncrementalOffersViewManager::Unload(const IMSInteractionZone& iZone) {
    bundleDictionary.Unload(SourceOf(iZone));
}

engine::Task<std::optional<IncrementalOffersViewManager::PopupTemplate>>
IncrementalOffersViewManager::LoadBundleAssets(std::shared_ptr<IncrementalOffer> offer) {
    if (!offer || !offer->IZone)
        co_return std::nullopt;
    const std::string source = SourceOf(*offer->IZone);
    // From here on, each way out has to call CloseLoading, or the loading overlay would stay on
    // screen.
    if (popupGameAdapter != nullptr)
        popupGameAdapter->ShowLoading();
    std::optional<std::string> host;
    // The base path is asked for only when no bundle is kept under this source, since only a
    // download needs a host.
    if (generalGameAdapter != nullptr && !GetBundleFromDictionary(source))
        host = generalGameAdapter->GetCdnBasePath();
    auto getting = bundleDictionary.GetOrDownload(source, offer->IZone->Id(), host.value_or(""));
    std::shared_ptr<engine::Bundle> bundle = co_await getting;
    if (!bundle) {
        CloseLoading();
        co_return std::nullopt;
    }
    // Assets load the frame after they are asked for, as the bundle's own
    // asynchronous loads do.
    co_await engine::NextFrame();
    // A template in the bundle wins over the app's own; a bundle that holds only art falls through
    // to the local template.
    if (std::shared_ptr<engine::Template> fromBundle = bundle->FirstOfType<engine::Template>()) {
        CloseLoading();
        co_return PopupTemplate{std::move(fromBundle), true};
    }
    auto local = LoadLocalTemplates();
    std::shared_ptr<engine::Template> localTemplate = co_await local;
    // The overlay stays up through the container fetch and is closed before the result is
    // examined, which covers both outcomes below.
    CloseLoading();
    if (!localTemplate) {
        QuarloLogger::Error("Incremental offer: no popup template for zone " + offer->IZone->Id() +
                            ".");
        co_return std::nullopt;
    }
    co_return PopupTemplate{std::move(localTemplate), false};
}

engine::Task<std::shared_ptr<engine::Template>> IncrementalOffersViewManager::LoadLocalTemplates() {
    auto fetching = GetContentContainer();
    std::shared_ptr<const IncrementalOffersContentContainer> container = co_await fetching;
    if (!container)
        co_return nullptr;
    // The local container pointer keeps the object alive while its own task is awaited.
    auto getting = container->GetIncrementalOffersView();
    co_return co_await getting;
}

engine::Task<std::shared_ptr<const IncrementalOffersContentContainer>>
IncrementalOffersViewManager::GetContentContainer() {
    // Only a container that was really obtained short-circuits the fetch; after a failure the
    // member is still null, so the next call tries again.
    if (incrementalOffersContentContainer)
        co_return incrementalOffersContentContainer;
    auto fetching = FetchContentContainer<IncrementalOffersContentContainer>(
        contentContainerGameAdapter, CONTENT_CONTAINER_TIMEOUT_SECONDS);
    incrementalOffersContentContainer = co_await fetching;
    if (!incrementalOffersContentContainer)
        QuarloLogger::Error(
            "Unable to get IncrementalOffersContentContainer. Make sure your "
            "IContentContainerGameAdapter implementation can provide it.");
    co_return incrementalOffersContentContainer;
}

void IncrementalOffersViewManager::InjectModelToAllViewsFromRoot(
    const std::shared_ptr<IncrementalOffer>& offer, engine::GameObject& rootView) {
    // This runs on the content the host shows, not on the instance handed to it, because a model
    // bound to that instance would not be on the copy's views.
    for (IncrementalOffers::IModelReceiver* receiver :
         rootView.GetComponentsInChildren<IncrementalOffers::IModelReceiver>(
             engine::IncludeInactive::Yes))
        receiver->InitializeModel(offer);
}

engine::Task<void> IncrementalOffersViewManager::InjectSpritesToAllViewsFromRoot(
    std::shared_ptr<IncrementalOffer> offer, engine::Ref<engine::GameObject> rootView) {
    // The atlas is taken before the first wait, because closing the offer meanwhile unloads the
    // bundle and drops it from the dictionary.
    std::shared_ptr<const engine::SpriteAtlas> atlas;
    if (offer && offer->IZone)
        if (std::shared_ptr<engine::Bundle> bundle =
                GetBundleFromDictionary(SourceOf(*offer->IZone)))
            atlas = bundle->FirstOfType<engine::SpriteAtlas>();
    auto fetching = GetContentContainer();
    std::shared_ptr<const IncrementalOffersContentContainer> container = co_await fetching;
    std::shared_ptr<const engine::Font> font;
    std::shared_ptr<const engine::Material> material;
    // Without a container the font and material stay null, and the receivers are still called, so
    // each must accept null for any of the three arguments.
    if (container) {
        auto fontLoad = container->GetDefaultFontAsset();
        font = co_await fontLoad;
        auto materialLoad = container->GetDefaultFontMaterial();
        material = co_await materialLoad;
    }
    // The popup may have gone while the font loaded.
    if (!rootView)
        co_return;
    // The record is looked up only now, after the waits, as ClosePopup may have erased it. Storing
    // the atlas there keeps it alive for as long as the popup is recorded.
    if (offer)
        if (auto open = openPopupsDict.find(TemplateIdOf(*offer)); open != openPopupsDict.end())
            open->second.skin = atlas;
    for (ISkinReceiver* receiver :
         rootView->GetComponentsInChildren<ISkinReceiver>(engine::IncludeInactive::Yes))
        receiver->InjectSkin(atlas, font, material);
}

std::shared_ptr<engine::Bundle> IncrementalOffersViewManager::GetBundleFromDictionary(
    const std::string& key) const {
    return bundleDictionary.Get(key);
}

engine::Task<std::shared_ptr<engine::Bundle>> IncrementalOffersViewManager::DownloadBundleFromCDN(
    std::string host, std::string path) {
    return bundleDictionary.Download(std::move(host), std::move(path));
}

// Mirrors the null check around ShowLoading, so a manager without a popup adapter can run the same
// load path.
void IncrementalOffersViewManager::CloseLoading() {
    if (popupGameAdapter != nullptr)
        popupGameAdapter->CloseLoading();
}
