#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>

#include "engine/core/LoadMode.h"
#include "engine/events/Event.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"

namespace engine {
class Scene;
}

// The platform's one entry for loading and unloading scenes as awaitable
// operations. Callers choose the scene and the mode; the manager keeps no
// list of scenes and no state about the loads it starts, so several may run
// at once.
//
//   co_await QO::C().SceneManager().LoadSceneAsync("Lobby");
//   co_await QuarloSceneManager::Instance().LoadSceneAsync(
//       "MatchMaking", engine::LoadMode::Additive, onProgress, [] { ... }, token);
//
// Each time the active scene changes it frees the assets that nothing uses
// any more and writes the Debug line "Active scene is currently: " + name.
//
// One per world (Instance(), also QO::C().SceneManager()); forgotten when the
// world goes (tests). Main thread only.
class QuarloSceneManager {
public:
    // A scene named by its name or by its build index (registration order).
    using SceneIdentifier = std::variant<std::string, int32_t>;

    // The manager, made (and subscribed to the active-scene change) on first
    // access.
    static QuarloSceneManager& Instance();

    virtual ~QuarloSceneManager() = default;
    QuarloSceneManager(const QuarloSceneManager&) = delete;
    QuarloSceneManager& operator=(const QuarloSceneManager&) = delete;

    // GenericLoadSceneAsync by name.
    engine::Task<void> LoadSceneAsync(std::string sceneName,
                                      engine::LoadMode sceneMode = engine::LoadMode::Single,
                                      std::function<void(float)> progressAction = {},
                                      std::function<void()> postLoad = {},
                                      engine::CancellationToken token = {});

    // Completes once the engine has unloaded the scene (a scene that is not
    // loaded starts no unload; the engine says so in a Debug line).
    virtual engine::Task<void> UnloadSceneAsync(std::string sceneName);

protected:
    QuarloSceneManager();

    // Loads the scene in sceneMode and completes after postLoad ran. Each
    // progress value of the engine's load (0 at the start, 1 once loaded)
    // reaches progressAction unchanged. A cancelled token ends the task with
    // engine::OperationCanceled at once, without postLoad; the engine's load
    // still happens. An unknown scene ends it with std::invalid_argument
    // (the engine writes the Error line).
    virtual engine::Task<void> GenericLoadSceneAsync(SceneIdentifier sceneIdentifier,
                                                     engine::LoadMode sceneMode,
                                                     std::function<void(float)> progressAction,
                                                     std::function<void()> postLoad,
                                                     engine::CancellationToken token);

private:
    void OnActiveSceneChanged(engine::Scene* previous, engine::Scene* next);

    engine::ScopedSubscription m_activeSceneChanged;
};
