#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tasks/Task.h"

// Helpers of the Gondel match that keep no state.
class GondelGameUtils {
public:
    GondelGameUtils() = delete;

    // Loads the card template that assetRef names through the keyed
    // catalogue, as a LoadKeyedAsset task of the match's task service, and
    // instantiates it under parent. Null, after the Info line "Cqnt load
    // card", when the template does not load or the load is dropped; null
    // without a line when parent is destroyed during the load. The key is
    // taken at the call, so assetRef need not outlive it.
    static engine::Task<engine::GameObject*> CreateCard(
        const engine::AssetRef<engine::Template>& assetRef, engine::Transform* parent);
};
