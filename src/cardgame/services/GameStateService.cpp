/*
 * Holds at most one running match. The start event leads through StartGame's guard to a detached
 * coroutine that loads the template, instantiates it and keeps a reference to the director found
 * inside; the new-game event leads to EndGame, which undoes this and leaves the service ready for
 * the next start.
 */
#include "cardgame/services/GameStateService.h"

#include <memory>
#include <string>

#include "cardgame/endgame/EndGamePresenter.h"
#include "cardgame/matchmaking/GAMEMatchMakingPresenter.h"
#include "cardgame/messages/DebugLogUtils.h"
#include "cardgame/services/KeyedAssetsUtils.h"
#include "cardgame/services/TaskUtils.h"
#include "cardgame/table/GameDirector.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/Forget.h"

void GameStateService::Register() {
    EndGamePresenter::NewGameRequested().Add(this, &GameStateService::EndGame);
    GAMEMatchMakingPresenter::StartGameWhenSceneOpen().Add(this, &GameStateService::StartGame);
}

void GameStateService::UnRegister() {
    EndGamePresenter::NewGameRequested().Remove(this, &GameStateService::EndGame);
    GAMEMatchMakingPresenter::StartGameWhenSceneOpen().Remove(this, &GameStateService::StartGame);
}

void GameStateService::StartGame() {
    // m_creating covers the time of the load, when no director exists yet; the reference covers
    // the time after it.
    if (m_creating || _currentGameDirector) {
        DebugLogUtils::Log("A game director is already running: start ignored", LoggingLevel::Warn);
        return;
    }
    engine::Forget(Run(&GameStateService::CreateGameDirector, this), "GameStateService.StartGame");
}

engine::Task<void> GameStateService::CreateGameDirector() {
    m_creating = true;
    std::shared_ptr<engine::Template> loaded = co_await TaskUtils::DoTask(
        KeyedAssetsUtils::LoadKeyedAssetReference(_gameDirectorRefernce),
        " LoadKeyedAssetReference(_gameDirectorRefernce)", TaskType::LoadKeyedAsset, true);
    // Cleared before the result is tested: after a failed load both parts of StartGame's guard are
    // false, so the next start event tries again.
    m_creating = false;
    if (!loaded) {
        DebugLogUtils::Log("Cant load gameDirector", LoggingLevel::Debug);
        co_return;
    }
    engine::GameObject* instance = loaded->Instantiate(nullptr);
    GameDirector* director =
        instance != nullptr ? instance->GetComponentInChildren<GameDirector>() : nullptr;
    if (director == nullptr) {
        DebugLogUtils::Log("The game director's template holds no GameDirector",
                           LoggingLevel::Warn);
        // The service keeps no reference to this instance, so it would stay in the scene.
        if (instance != nullptr)
            engine::Destroy(instance);
        co_return;
    }
    _currentGameDirector = engine::Ref<GameDirector>(director);
}

void GameStateService::EndGame() {
    GameDirector* director = _currentGameDirector.Get();
    if (director == nullptr) {
        DebugLogUtils::Log("EndGame without a game director", LoggingLevel::Debug);
        return;
    }
    // ClearGame needs the director, so it comes before the destroy; the reference is emptied last,
    // which lets StartGame's guard pass again.
    director->ClearGame();
    engine::Destroy(&director->GameObject());
    _currentGameDirector = engine::Ref<GameDirector>();
}
