#pragma once

#include <memory>
#include <string>

#include "engine/assets/AssetRef.h"
#include "engine/assets/Template.h"
#include "engine/tasks/Task.h"

// Loads object templates from the engine's keyed catalogue, by an asset
// reference set in a template field or by a key, and releases a reference.
// Callers wrap the loads in TaskUtils::DoTask with TaskType::LoadKeyedAsset,
// so that the match can drop them with its other waits. Main thread only.
class KeyedAssetsUtils {
public:
    KeyedAssetsUtils() = delete;

    // The template when the load succeeded, else null (an unknown key, an
    // asset of another type, an unreadable file). The load's handle is given
    // back once the template is taken, so the caller holds the template
    // itself and nothing in the catalogue; it is returned, not instantiated.
    static engine::Task<std::shared_ptr<engine::Template>> LoadKeyedAssetReference(
        const engine::AssetRef<engine::Template>& assetRef);
    static engine::Task<std::shared_ptr<engine::Template>> LoadKeyedAssetReference(
        std::string assetKey);

    // Gives back what assetRef holds from its own loads; completes at once.
    static engine::Task<void> ReleaseKeyedAssetRef(engine::AssetRef<engine::Template>& assetRef);
};
