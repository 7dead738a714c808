#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/LoadMode.h"
#include "engine/events/Event.h"

namespace engine {

class Scene;
class GameObject;

// The scenes of one world in load order (the persistent scene among them),
// the active scene and the scene events. Engine-internal state behind the
// static SceneManager.
class SceneList {
public:
    SceneList();
    ~SceneList();
    SceneList(const SceneList&) = delete;
    SceneList& operator=(const SceneList&) = delete;

    // Every scene, persistent included, in load order (a snapshot).
    std::vector<Scene*> InLoadOrder() const;
    Scene* Active() const { return m_active; }
    void SetActive(Scene* scene) { m_active = scene; }
    // The persistent scene, made on first use.
    Scene& Persistent();
    Scene* PersistentIfAny() const { return m_persistent; }
    // Where an object created with no parent goes: the scene being built, else
    // the active scene, else a new empty "Untitled" scene that becomes active.
    Scene& TargetForNewRoots();
    Scene* Building() const { return m_building; }
    void SetBuilding(Scene* scene) { m_building = scene; }

    // Appends a new, not yet loaded scene.
    Scene& Add(std::string name, int buildIndex);
    // Moves a scene root (with its subtree) to the end of the persistent
    // scene's roots. No hook runs: the object stays active.
    void MoveToPersistent(GameObject& root);
    // Takes the scene out of the list (the caller buries it).
    std::unique_ptr<Scene> Remove(Scene& scene);

    Event<Scene&, LoadMode> sceneLoaded;
    Event<Scene&> sceneUnloaded;
    Event<Scene*, Scene*> activeSceneChanged;

private:
    std::vector<std::unique_ptr<Scene>> m_scenes;
    Scene* m_active = nullptr;
    Scene* m_persistent = nullptr;
    Scene* m_building = nullptr;
};

}  // namespace engine
