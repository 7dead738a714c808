#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneList.h"
#include "engine/core/World.h"

namespace engine {

// Every T on an object active in the hierarchy, in every loaded scene (the
// persistent one included), in update order: scenes in load order, roots in
// order, hierarchy order within a root.
template <typename T>
std::vector<T*> FindObjectsOfType() {
    std::vector<T*> found;
    for (Scene* scene : World::Current().Scenes().InLoadOrder()) {
        if (!scene->IsLoaded())
            continue;
        for (GameObject* root : scene->GetRootGameObjects()) {
            std::vector<T*> part = root->GetComponentsInChildren<T>(IncludeInactive::No);
            found.insert(found.end(), part.begin(), part.end());
        }
    }
    return found;
}

}  // namespace engine
