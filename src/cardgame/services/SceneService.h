#pragma once

#include <string>

#include "engine/events/Event.h"

// Leaves the current scene for another one behind the host's transition
// screen "BackToLobbyTransition". Static; main thread only.
class SceneService {
public:
    SceneService() = delete;

    // Raised with the target scene's name before the transition.
    static engine::Event<std::string>& SceneChanged();

    // Starts the move and returns at once: SceneChanged, the transition
    // (skipped without a popup adapter), then the single-scene load. A
    // failure ends the move only.
    static void RequestMoveToSceneAsync(const std::string& sceneName);
};
