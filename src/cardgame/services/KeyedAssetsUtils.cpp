/*
 * Loads a template by key, the reference form handing its key to the string form, and returns it
 * free of the catalogue handle.
 */
#include "cardgame/services/KeyedAssetsUtils.h"

#include <utility>

#include "engine/assets/AssetHandle.h"
#include "engine/assets/Assets.h"

engine::Task<std::shared_ptr<engine::Template>> KeyedAssetsUtils::LoadKeyedAssetReference(
    const engine::AssetRef<engine::Template>& assetRef) {
    return LoadKeyedAssetReference(assetRef.Key());
}

engine::Task<std::shared_ptr<engine::Template>> KeyedAssetsUtils::LoadKeyedAssetReference(
    std::string assetKey) {
    engine::AssetHandle<engine::Template> handle =
        co_await engine::Assets::Load<engine::Template>(std::move(assetKey));
    // Taken before Release: the shared pointer is what keeps the template alive once the handle is
    // given back.
    std::shared_ptr<engine::Template> result = handle.Result();
    if (handle.IsValid())
        handle.Release();
    co_return result;
}

engine::Task<void> KeyedAssetsUtils::ReleaseKeyedAssetRef(
    engine::AssetRef<engine::Template>& assetRef) {
    assetRef.Release();
    return engine::CompletedTask();
}
