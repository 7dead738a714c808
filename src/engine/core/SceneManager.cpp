#include "engine/core/SceneManager.h"

#include <algorithm>

#include "engine/core/ExceptionGuard.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneList.h"
#include "engine/core/World.h"

namespace engine {

namespace {

struct Registration {
    std::string name;
    SceneFactory factory;
};

std::vector<Registration>& Registry() {
    static std::vector<Registration> registry;
    return registry;
}

int FindRegistration(std::string_view name) {
    const auto& registry = Registry();
    for (std::size_t i = 0; i < registry.size(); ++i) {
        if (registry[i].name == name)
            return static_cast<int>(i);
    }
    return -1;
}

Scene* FirstLoaded(std::string_view name) {
    for (Scene* scene : World::Current().Scenes().InLoadOrder()) {
        if (!scene->IsPersistent() && scene->IsLoaded() && scene->Name() == name)
            return scene;
    }
    return nullptr;
}

Scene* FirstLoadedOfAny() {
    for (Scene* scene : World::Current().Scenes().InLoadOrder()) {
        if (!scene->IsPersistent() && scene->IsLoaded())
            return scene;
    }
    return nullptr;
}

// Destroys the scene and raises SceneUnloaded; the caller handles the active
// scene.
void Unload(Scene& scene) {
    World& world = World::Current();
    world.ObjectLifecycle().UnloadScene(scene);
    world.Scenes().sceneUnloaded.Invoke(scene);
}

}  // namespace

bool SceneManager::Register(std::string name, SceneSource source) {
    if (!source.factory) {
        Log::Error("Scene '" + name + "' registered without a factory; ignored");
        return false;
    }
    if (FindRegistration(name) >= 0) {
        Log::Error("Scene '" + name + "' is registered twice; keeping the first registration");
        return false;
    }
    Registry().push_back({std::move(name), std::move(source.factory)});
    return true;
}

bool SceneManager::IsRegistered(std::string_view name) {
    return FindRegistration(name) >= 0;
}

int SceneManager::BuildIndexOf(std::string_view name) {
    return FindRegistration(name);
}

Scene* SceneManager::LoadScene(std::string_view name, LoadMode mode) {
    const int index = FindRegistration(name);
    if (index < 0) {
        Log::Error("LoadScene: no scene registered as '" + std::string(name) + "'");
        return nullptr;
    }
    // Copied: a factory may register more scenes and grow the registry.
    const SceneFactory factory = Registry()[static_cast<std::size_t>(index)].factory;
    World& world = World::Current();
    SceneList& list = world.Scenes();
    Lifecycle& lifecycle = world.ObjectLifecycle();
    Scene* previousActive = list.Active();

    if (mode == LoadMode::Single) {
        for (Scene* scene : list.InLoadOrder()) {
            if (!scene->IsPersistent() && scene->IsLoaded())
                Unload(*scene);
        }
    }

    Scene& scene = list.Add(std::string(name), index);
    Scene* outer = list.Building();
    list.SetBuilding(&scene);
    try {
        factory(scene);
    } catch (...) {
        ExceptionGuard::Report("Scene '" + std::string(name) + "'", "Build", nullptr,
                               std::current_exception());
    }
    list.SetBuilding(outer);
    scene.m_loaded = true;

    const bool becomesActive = mode == LoadMode::Single || !list.Active();
    if (becomesActive)
        list.SetActive(&scene);
    for (GameObject* root : scene.GetRootGameObjects()) {
        if (root->IsAlive() && root->ActiveInHierarchy())
            lifecycle.Activate(*root);
    }
    list.sceneLoaded.Invoke(scene, mode);
    if (becomesActive)
        list.activeSceneChanged.Invoke(previousActive, &scene);
    return &scene;
}

bool SceneManager::UnloadScene(std::string_view name) {
    Scene* scene = FirstLoaded(name);
    if (!scene) {
        Log::Debug("UnloadScene: scene '" + std::string(name) + "' is not loaded");
        return false;
    }
    SceneList& list = World::Current().Scenes();
    const bool wasActive = list.Active() == scene;
    Unload(*scene);
    if (wasActive && !list.Active()) {
        Scene* next = FirstLoadedOfAny();
        list.SetActive(next);
        list.activeSceneChanged.Invoke(scene, next);
    }
    return true;
}

Scene* SceneManager::GetSceneByName(std::string_view name) {
    return FirstLoaded(name);
}

bool SceneManager::IsLoaded(std::string_view name) {
    return FirstLoaded(name) != nullptr;
}

std::vector<Scene*> SceneManager::LoadedScenes() {
    std::vector<Scene*> loaded;
    for (Scene* scene : World::Current().Scenes().InLoadOrder()) {
        if (!scene->IsPersistent() && scene->IsLoaded())
            loaded.push_back(scene);
    }
    return loaded;
}

Scene* SceneManager::ActiveScene() {
    return World::Current().Scenes().Active();
}

bool SceneManager::SetActiveScene(std::string_view name) {
    Scene* scene = FirstLoaded(name);
    if (!scene)
        return false;
    SceneList& list = World::Current().Scenes();
    Scene* previous = list.Active();
    if (previous == scene)
        return true;
    list.SetActive(scene);
    list.activeSceneChanged.Invoke(previous, scene);
    return true;
}

Scene* SceneManager::PersistentScene() {
    return World::Current().Scenes().PersistentIfAny();
}

void SceneManager::DontDestroyOnLoad(GameObject* object) {
    if (!object || !object->IsAlive())
        return;
    GameObject& root = object->Transform().Root().GameObject();
    if (&root != object) {
        Log::Warn("DontDestroyOnLoad: '" + object->Path() + "' is not a root; moving its root '" +
                  root.Name() + "'");
    }
    if (!root.Scene()) {
        Log::Warn("DontDestroyOnLoad: '" + root.Path() + "' is detached; nothing moved");
        return;
    }
    World::Current().Scenes().MoveToPersistent(root);
}

Event<Scene&, LoadMode>& SceneManager::SceneLoaded() {
    return World::Current().Scenes().sceneLoaded;
}

Event<Scene&>& SceneManager::SceneUnloaded() {
    return World::Current().Scenes().sceneUnloaded;
}

Event<Scene*, Scene*>& SceneManager::ActiveSceneChanged() {
    return World::Current().Scenes().activeSceneChanged;
}

}  // namespace engine
