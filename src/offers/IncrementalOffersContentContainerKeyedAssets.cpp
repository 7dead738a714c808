/*
 * Loads the popup's template, offer view, font and font material by key, with overlapping requests
 * for a key joined into one load. The getters go through LoadAssetReference to LoadErased, which
 * passes results as untyped pointers and guards them with a type index. Successful results are
 * held in loadedAssets, which keeps them alive but is not looked up first: a request made after a
 * load has ended runs the loader again.
 */
#include "offers/IncrementalOffersContentContainerKeyedAssets.h"

#include <utility>

#include "offers/IncrementalOffersFontMaterial.h"
#include "platform/logging/QuarloLogger.h"

engine::Task<std::shared_ptr<engine::Template>>
IncrementalOffersContentContainerKeyedAssets::GetIncrementalOffersView() const {
    auto loading = LoadAssetReference(incrementalOfferViewsAssetRef, "Incremental Offers View");
    co_return co_await loading;
}

engine::Task<std::shared_ptr<engine::Template>>
IncrementalOffersContentContainerKeyedAssets::GetOfferView() const {
    auto loading = LoadAssetReference(offerViewAssetRef, "Offer View");
    co_return co_await loading;
}

engine::Task<std::shared_ptr<const engine::Font>>
IncrementalOffersContentContainerKeyedAssets::GetDefaultFontAsset() const {
    auto loading = LoadAssetReference(defaultFontAssetAssetRef, "Default Font Asset");
    co_return co_await loading;
}

engine::Task<std::shared_ptr<const engine::Material>>
IncrementalOffersContentContainerKeyedAssets::GetDefaultFontMaterial() const {
    auto loading = LoadAssetReference(defaultFontMaterialAssetRef, "Default Font Material");
    std::shared_ptr<engine::DataAsset> asset = co_await loading;
    if (!asset)
        co_return nullptr;
    std::shared_ptr<IncrementalOffersFontMaterial> read =
        asset->ParseAs<IncrementalOffersFontMaterial>();
    if (!read)
        co_return nullptr;
    // The material is moved out of the parsed object into an allocation of its own, so each call
    // hands out a separate Material.
    co_return std::make_shared<const engine::Material>(std::move(read->material));
}

engine::Task<std::shared_ptr<void>> IncrementalOffersContentContainerKeyedAssets::LoadErased(
    std::string key, std::type_index type, std::string assetName, Loader load) const {
    if (key.empty()) {
        QuarloLogger::Error("Failed to load " + assetName +
                            ", asset reference is null. Please check your content container "
                            "references.");
        co_return nullptr;
    }
    if (auto pending = getAssetRequests.find(key); pending != getAssetRequests.end()) {
        // This copy keeps the PendingLoad alive over the wait, because the request that started it
        // erases the map entry before completing it.
        std::shared_ptr<PendingLoad> shared = pending->second;
        engine::Task<std::shared_ptr<void>> waiting = shared->done.Task();
        std::shared_ptr<void> result = co_await waiting;
        // LoadAssetReference casts the result to its T unchecked, so a waiter asking for a Font on
        // a key being loaded as a Template must get null.
        co_return shared->type == type ? result : nullptr;
    }
    auto pending = std::make_shared<PendingLoad>(PendingLoad{type, {}});
    // Registered before the loader starts, so a request arriving during the load finds it.
    getAssetRequests[key] = pending;
    engine::Task<std::shared_ptr<void>> loading = load(key);
    std::shared_ptr<void> result = co_await loading;
    // Erased before the waiters are completed, so one that asks for the key again starts a new
    // load instead of joining a finished one.
    getAssetRequests.erase(key);
    if (result) {
        QuarloLogger::Debug("Incremental offers: loaded " + assetName + ".");
        loadedAssets[key] = result;
    } else {
        QuarloLogger::Error("Encountered an error while loading " + assetName);
    }
    pending->done.TrySetResult(result);
    co_return result;
}
