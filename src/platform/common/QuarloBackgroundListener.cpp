/*
 * Create makes an object, adds the listener and then hands it the action; Created keeps that
 * object across scene loads, and pause notices are passed on to the action.
 */
#include "platform/common/QuarloBackgroundListener.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

QuarloBackgroundListener& QuarloBackgroundListener::Create(std::function<void(bool)> action,
                                                           const char* objectName) {
    engine::GameObject* object = engine::GameObject::Create(objectName);
    QuarloBackgroundListener& listener = object->AddComponent<QuarloBackgroundListener>();
    listener.Initialize(std::move(action));
    return listener;
}

void QuarloBackgroundListener::Created() {
    engine::SceneManager::DontDestroyOnLoad(&GameObject());
}

void QuarloBackgroundListener::ApplicationPause(bool paused) {
    // Calling an empty std::function throws std::bad_function_call, hence the test.
    if (_onApplicationPause)
        _onApplicationPause(paused);
}
