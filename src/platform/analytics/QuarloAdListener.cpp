/*
 * Keeps its object alive across scene loads and relays application pauses to an optional callback.
 */
#include "platform/analytics/QuarloAdListener.h"

#include "engine/core/SceneManager.h"

void QuarloAdListener::Created() {
    engine::SceneManager::DontDestroyOnLoad(&GameObject());
}

void QuarloAdListener::ApplicationPause(bool paused) {
    if (onApplicationPause)
        onApplicationPause(paused);
}
