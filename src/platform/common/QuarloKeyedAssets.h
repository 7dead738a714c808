#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/assets/AssetHandle.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/Task.h"
#include "platform/common/GeneralUtilities.h"

// Loads assets by key from the engine's catalogue, with an optional fallback
// key, and releases them. A key that finds nothing is an empty result, never
// an error.
//
//   auto handle = co_await QuarloKeyedAssets::TryLoadAsset<engine::Template>("Popup",
//   "PopupDefault"); if (handle && handle->Status() == engine::AssetStatus::Succeeded) ...
//
// The caller owns the handle it receives and releases it (or the asset) when
// done. Main thread only.
class QuarloKeyedAssets {
public:
    QuarloKeyedAssets() = delete;

    // The handle of the asset under key, else under fallbackKey; nullopt when
    // neither finds anything. A blank key counts as missing. The fallback is
    // used only when the first key finds nothing: a load that ran and failed
    // is the result (its handle has status Failed).
    template <typename T>
    static engine::Task<std::optional<engine::AssetHandle<T>>> TryLoadAsset(
        std::string key, std::string fallbackKey = "") {
        std::optional<engine::AssetHandle<T>> first;
        if (!GeneralUtilities::IsEmptyOrWhiteSpace(key))
            first = co_await TryLoadAssetAndGetOperationHandle<T>(std::move(key));
        if (first)
            co_return first;
        if (GeneralUtilities::IsEmptyOrWhiteSpace(fallbackKey))
            co_return std::nullopt;
        co_return co_await TryLoadAssetAndGetOperationHandle<T>(std::move(fallbackKey));
    }

    // Releases an asset obtained by key; null is ignored.
    template <typename T>
    static void Release(const std::shared_ptr<T>& asset) {
        if (asset)
            engine::Assets::Release(asset);
    }
    // Releases a handle.
    template <typename T>
    static void Release(engine::AssetHandle<T>& handle) {
        engine::Assets::Release(handle);
    }
    // Releases an instance made from a keyed template; null or an already
    // destroyed instance is ignored.
    static void ReleaseInstance(engine::GameObject* instance) {
        if (instance != nullptr)
            engine::Assets::ReleaseInstance(instance);
    }

private:
    // The single-key load: nullopt when the catalogue has no location for key.
    template <typename T>
    static engine::Task<std::optional<engine::AssetHandle<T>>> TryLoadAssetAndGetOperationHandle(
        std::string key) {
        const auto locations = co_await engine::Assets::Locations(key);
        if (locations.empty())
            co_return std::nullopt;
        auto handle = co_await engine::Assets::Load<T>(std::move(key));
        co_return std::optional<engine::AssetHandle<T>>(std::move(handle));
    }
};
