/*
 * Loads a keyed template, instantiates it under the current Front canvas and keeps a reference to
 * the result. Each failure logs and returns early, so the kept reference changes only on success.
 */
#include "cardgame/table/MomentumFlow.h"

#include "cardgame/messages/DebugLogUtils.h"
#include "cardgame/services/CameraService.h"
#include "cardgame/services/KeyedAssetsUtils.h"
#include "cardgame/services/TaskUtils.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

engine::Task<void> MomentumFlow::CreateInGameViewFromKeyedAssets() {
    return Run(&MomentumFlow::CreateInGameViewBody, this);
}

engine::Task<void> MomentumFlow::CreateInGameViewBody() {
    std::shared_ptr<engine::Template> view = co_await TaskUtils::DoTask(
        KeyedAssetsUtils::LoadKeyedAssetReference(_inGameMomentumReference),
        "LoadKeyedAssetReference(_inGameMomentumReference) inGameMomentumView",
        TaskType::LoadKeyedAsset);
    if (!view) {
        DebugLogUtils::Log("Momentum in game object did not load", LoggingLevel::Error);
        co_return;
    }
    // The canvas is looked up after the load, so it is the one current when the instance is made.
    engine::GameObject* instance =
        view->Instantiate(CameraService::CurrentCanvasTransform(RenderModeType::Front));
    if (instance == nullptr) {
        DebugLogUtils::Log("Momentum in game object was not instantiated", LoggingLevel::Error);
        co_return;
    }
    instance->Transform().SetAsFirstSibling();
    // Assigned last: until here MomentumInGameView() gives what it gave before.
    _momentumInGameView = engine::Ref<engine::GameObject>(instance);
}
