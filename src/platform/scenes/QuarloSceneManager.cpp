/*
 * Wraps the engine's scene loading in awaitable calls and reacts when the active scene changes.
 * LoadSceneAsync turns a name into a SceneIdentifier and hands over to GenericLoadSceneAsync,
 * which awaits the engine and then runs postLoad. The constructor subscribes to the engine's
 * event, so the asset clean-up works only once something has asked for the instance.
 */
#include "platform/scenes/QuarloSceneManager.h"

#include "engine/assets/Assets.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/WorldScoped.h"
#include "platform/locator/QuarloControllers.h"
#include "platform/logging/QuarloLogger.h"

QuarloSceneManager& QuarloControllers::SceneManager() {
    return QuarloSceneManager::Instance();
}

QuarloSceneManager& QuarloSceneManager::Instance() {
    // The constructor is protected, so std::make_unique could not call it; a lambda inside a
    // member function can.
    return engine::WorldScoped<QuarloSceneManager>::GetOrCreate(
        [] { return std::unique_ptr<QuarloSceneManager>(new QuarloSceneManager()); });
}

QuarloSceneManager::QuarloSceneManager() {
    // The handler captures this, so the subscription must not outlive the manager; holding it in a
    // member ties the two lifetimes.
    m_activeSceneChanged = engine::SceneManager::ActiveSceneChanged().AddScoped(
        [this](engine::Scene* previous, engine::Scene* next) {
            OnActiveSceneChanged(previous, next);
        });
}

engine::Task<void> QuarloSceneManager::LoadSceneAsync(std::string sceneName,
                                                      engine::LoadMode sceneMode,
                                                      std::function<void(float)> progressAction,
                                                      std::function<void()> postLoad,
                                                      engine::CancellationToken token) {
    return GenericLoadSceneAsync(SceneIdentifier(std::move(sceneName)), sceneMode,
                                 std::move(progressAction), std::move(postLoad), std::move(token));
}

engine::Task<void> QuarloSceneManager::UnloadSceneAsync(std::string sceneName) {
    return engine::SceneManager::UnloadSceneAsync(sceneName);
}

engine::Task<void> QuarloSceneManager::GenericLoadSceneAsync(
    SceneIdentifier sceneIdentifier, engine::LoadMode sceneMode,
    std::function<void(float)> progressAction, std::function<void()> postLoad,
    engine::CancellationToken token) {
    engine::Progress progress;
    // Without a progressAction the engine gets a default Progress; wrapping an empty std::function
    // would throw std::bad_function_call at the first value.
    if (progressAction)
        progress = [progressAction = std::move(progressAction)](float value) {
            progressAction(value);
        };
    // name points into the by-value parameter, which lives in the coroutine frame and so stays
    // valid across the await.
    if (const auto* name = std::get_if<std::string>(&sceneIdentifier))
        co_await engine::SceneManager::LoadSceneAsync(*name, sceneMode, std::move(progress),
                                                      std::move(token), engine::OnCancel::Throw);
    else
        co_await engine::SceneManager::LoadSceneAsync(std::get<int32_t>(sceneIdentifier), sceneMode,
                                                      std::move(progress), std::move(token),
                                                      engine::OnCancel::Throw);
    // A cancelled or failed load leaves through an exception at the co_await above, so postLoad is
    // skipped then.
    if (postLoad)
        postLoad();
}

// next may be null; the logged name is then empty.
void QuarloSceneManager::OnActiveSceneChanged(engine::Scene*, engine::Scene* next) {
    engine::Assets::UnloadUnused();
    QuarloLogger::Debug("Active scene is currently: " + (next ? next->Name() : std::string()));
}
