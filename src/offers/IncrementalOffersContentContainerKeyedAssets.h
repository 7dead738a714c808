#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "engine/assets/AssetRef.h"
#include "engine/assets/Assets.h"
#include "engine/assets/DataAsset.h"
#include "engine/assets/Font.h"
#include "engine/assets/Template.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "offers/IncrementalOffersContentContainer.h"

// The shipped incremental offers content container: each of its four
// assets is loaded by the key that the container's data asset sets:
//   { "format": "gondel-data/1", "type": "IncrementalOffersContentContainerKeyedAssets",
//     "fields": { "incrementalOfferViewsAssetRef": {"key": "..."},
//                 "offerViewAssetRef": {"key": "..."},
//                 "defaultFontAssetAssetRef": {"key": "..."},
//                 "defaultFontMaterialAssetRef": {"key": "..."} } }
// (the material's key names an IncrementalOffersFontMaterial data asset).
// Loads of one key that overlap share one load. A loaded asset stays held by
// the container for its life, so that popups can be made from it at any
// time. Main thread only.
class IncrementalOffersContentContainerKeyedAssets : public IncrementalOffersContentContainer {
public:
    static constexpr const char* TypeName = "IncrementalOffersContentContainerKeyedAssets";

    engine::AssetRef<engine::Template> incrementalOfferViewsAssetRef;
    engine::AssetRef<engine::Template> offerViewAssetRef;
    engine::AssetRef<engine::Font> defaultFontAssetAssetRef;
    engine::AssetRef<engine::DataAsset> defaultFontMaterialAssetRef;

    engine::Task<std::shared_ptr<engine::Template>> GetIncrementalOffersView() const override;
    engine::Task<std::shared_ptr<engine::Template>> GetOfferView() const override;
    engine::Task<std::shared_ptr<const engine::Font>> GetDefaultFontAsset() const override;
    engine::Task<std::shared_ptr<const engine::Material>> GetDefaultFontMaterial() const override;

    // The asset of that key as T; null with an Error line when the key is
    // blank or the load fails. assetName names it in the log lines.
    template <typename T>
    engine::Task<std::shared_ptr<T>> LoadAssetReference(const engine::AssetRef<T>& assetReference,
                                                        std::string assetName) const {
        auto loading = LoadErased(
            assetReference.RuntimeKeyIsValid() ? assetReference.Key() : std::string(),
            std::type_index(typeid(T)), std::move(assetName),
            [](std::string key) -> engine::Task<std::shared_ptr<void>> {
                engine::AssetHandle<T> handle = co_await engine::Assets::Load<T>(std::move(key));
                std::shared_ptr<void> result = handle.Result();
                // The container holds the asset itself from here on.
                if (result)
                    handle.Release();
                co_return result;
            });
        std::shared_ptr<void> asset = co_await loading;
        co_return std::static_pointer_cast<T>(std::move(asset));
    }

    // Loads in flight, by key (tests and diagnostics).
    std::size_t PendingLoads() const { return getAssetRequests.size(); }

private:
    struct PendingLoad {
        std::type_index type;
        engine::TaskCompletionSource<std::shared_ptr<void>> done;
    };
    using Loader = std::function<engine::Task<std::shared_ptr<void>>(std::string key)>;

    engine::Task<std::shared_ptr<void>> LoadErased(std::string key, std::type_index type,
                                                   std::string assetName, Loader load) const;

    // The container is shared as const; its loads are its own business.
    mutable std::map<std::string, std::shared_ptr<PendingLoad>> getAssetRequests;
    mutable std::map<std::string, std::shared_ptr<void>> loadedAssets;
};
