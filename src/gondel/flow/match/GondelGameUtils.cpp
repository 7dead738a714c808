/*
 * Loads a card template and instantiates it under a parent that may disappear during the load.
 * CreateCard starts the load at once and passes only the task and a Ref on to the coroutine, which
 * therefore holds no reference to the caller's arguments.
 */
#include "gondel/flow/match/GondelGameUtils.h"

#include <memory>
#include <string>
#include <utility>

#include "cardgame/services/KeyedAssetsUtils.h"
#include "cardgame/services/TaskUtils.h"
#include "engine/core/Ref.h"
#include "platform/logging/QuarloLogger.h"

namespace {

// hasParent tells two empty Refs apart: no parent was asked for, so the card is made without one,
// or the parent has been destroyed, so no card is made.
engine::Task<engine::GameObject*> LoadAndInstantiate(
    engine::Task<std::shared_ptr<engine::Template>> load, engine::Ref<engine::Transform> parent,
    bool hasParent) {
    std::shared_ptr<engine::Template> card = co_await TaskUtils::DoTask(
        std::move(load), "LoadKeyedAssetReference", TaskType::LoadKeyedAsset);
    if (!card) {
        QuarloLogger::Info("Cqnt load card");
        co_return nullptr;
    }
    // Instantiating under a parent destroyed meanwhile would put the card at
    // the scene's root instead.
    if (hasParent && (!parent || parent->GameObject().IsDestroyRequested()))
        co_return nullptr;
    co_return card->Instantiate(parent.Get());
}

}  // namespace

engine::Task<engine::GameObject*> GondelGameUtils::CreateCard(
    const engine::AssetRef<engine::Template>& assetRef, engine::Transform* parent) {
    return LoadAndInstantiate(KeyedAssetsUtils::LoadKeyedAssetReference(assetRef),
                              engine::Ref<engine::Transform>(parent), parent != nullptr);
}
