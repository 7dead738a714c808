/*
 * Waits for the table scene, then makes it active and starts the game through the service
 * provider; a missing scene or a missing service ends the attempt with an error line.
 */
#include "gondel/presentation/table/GameInitiator.h"

#include "cardgame/services/GameStateService.h"
#include "cardgame/services/ServiceProvider.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"
#include "platform/logging/QuarloLogger.h"

void GameInitiator::Start() {
    engine::Forget(Run(&GameInitiator::StartMatch, this), "GameInitiator.StartMatch");
}

engine::Task<void> GameInitiator::StartMatch() {
    // Looked up by name at each frame: a scene that goes meanwhile is not
    // read after it was freed.
    co_await engine::WaitUntil([] {
        const engine::Scene* scene = engine::SceneManager::GetSceneByName(GAME_SCENE_NAME);
        // A missing scene ends the wait too; otherwise the coroutine would poll for ever and the
        // error below would never be logged.
        return scene == nullptr || scene->IsLoaded();
    });
    // Asked again because the wait ends for a loaded and for a missing scene alike.
    const engine::Scene* scene = engine::SceneManager::GetSceneByName(GAME_SCENE_NAME);
    if (scene == nullptr || !scene->IsLoaded()) {
        QuarloLogger::Error("The scene GameScene is not loaded: the match does not start");
        co_return;
    }
    engine::SceneManager::SetActiveScene(GAME_SCENE_NAME);
    ServiceProvider* provider = ServiceProvider::Instance();
    if (provider == nullptr || !provider->GameStateService) {
        QuarloLogger::Error("The table scene has no game-state service: the match does not start");
        co_return;
    }
    provider->GameStateService->StartGame();
}
