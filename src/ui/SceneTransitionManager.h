#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/assets/AssetHandle.h"
#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

// Shows an animated transition over a change of scene. It sits on the
// global canvas, which survives scene loads, so the transition stays on
// screen while the scene beneath is replaced. Each key's template is loaded
// once and its outcome kept for the run, an empty one too (a key without a
// template is not asked for again). Main thread only.
class SceneTransitionManager : public engine::Component {
public:
    static constexpr const char* ANIM_ENTRY = "Entry";
    static constexpr const char* ANIM_EXIT = "Exit";

    // Creates the transition of key under this object, hides the global
    // loading overlay when there is one, and completes when the entry
    // animation has played (one frame plus the entry state's length in game
    // time; at once without an animator). A key without a template shows
    // nothing.
    engine::Task<void> LoadSceneTransitionPrefab(std::string sceneTransitionPrefabKey);
    // Plays the exit animation of the shown transition, then destroys it;
    // completes at once when none is shown.
    engine::Task<void> HideSceneTransitionPrefab();

    // The object of the transition shown last, or null.
    engine::GameObject* CurrentTransition() const { return currentTransition.Get(); }

protected:
    engine::Task<void> PlayEntryAnimation();
    engine::Task<void> PlayExitAnimation();

private:
    engine::Task<void> LoadBody(std::string key);
    engine::Task<void> HideBody();
    engine::Task<void> PlayAnimation(std::string trigger);

    std::map<std::string, std::optional<engine::AssetHandle<engine::Template>>>
        loadedSceneTransitions;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::GameObject> currentTransition;
};
