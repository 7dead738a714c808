/*
 * Registers scene factories by name, loads and unloads scenes at once or through a queue, and
 * keeps the active scene and its events in step. Its state lives in the current world:
 * registrations in a world system, scenes and events in the world's SceneList. Asynchronous calls
 * enqueue work on SceneOperations that later runs the same LoadScene or UnloadScene, while a
 * shared task state carries the result to the caller. A load builds first, then marks the scene
 * loaded, picks the active scene, activates roots and raises events, so its hooks and handlers run
 * once building has ended.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "engine/core/ExceptionGuard.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneList.h"
#include "engine/core/SceneOperations.h"
#include "engine/core/World.h"
#include "engine/core/WorldSystem.h"
#include "engine/tasks/CancellationTokenRegistration.h"
#include "engine/tasks/TaskState.h"

namespace engine {

namespace {

struct Registration {
    std::string name;
    SceneFactory factory;
};

// The scenes registered in one world: a test's code scenes and the scenes of
// the catalogue it read end with its world, so no later test finds them.
class SceneRegistry : public WorldSystem {
public:
    std::vector<Registration> registrations;
};

std::vector<Registration>& Registry() {
    return World::Current().System<SceneRegistry>().registrations;
}

// The position found doubles as the build index; Register only appends, so it stays the same for
// the life of the world.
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

// One pending asynchronous load: the wait its caller sees, which may end
// early at the token while the load itself goes on.
struct AsyncLoad {
    std::shared_ptr<detail::TaskState<void>> state = std::make_shared<detail::TaskState<void>>();
    Progress progress;
    CancellationTokenRegistration registration;
    OnCancel onCancel = OnCancel::Return;

    void Report(float value) {
        if (!progress)
            return;
        ExceptionGuard::Run(typeid(SceneManager), "LoadSceneAsync progress",
                            [&] { progress(value); });
    }
    void EndAtToken() {
        registration.Dispose();
        // Dropping the callback keeps later reports from reaching the caller, including the final
        // 1, while the queued load keeps its own hold on this record.
        progress = nullptr;
        if (onCancel == OnCancel::Throw)
            state->TryCancel();
        else
            state->TrySetResult();
    }
};

Task<void> StartAsyncLoad(int index, LoadMode mode, Progress progress,
                          const CancellationToken& token, OnCancel onCancel) {
    auto load = std::make_shared<AsyncLoad>();
    load->progress = std::move(progress);
    load->onCancel = onCancel;
    // The name is copied out because the queued work runs later, when the registry's vector may
    // have grown and moved its elements.
    const std::string name = Registry()[static_cast<std::size_t>(index)].name;
    World::Current().System<SceneOperations>().Enqueue([load, name, mode] {
        SceneManager::LoadScene(name, mode);
        // The token can fire while LoadScene runs its hooks, so the state is checked only after
        // the load, and the registration is gone before progress gets its last value.
        load->registration.Dispose();
        if (load->state->Completed())
            return;  // the wait already ended at the token
        load->Report(1.0f);
        load->state->TrySetResult();
    });
    load->Report(0.0f);
    // Checked after the first report, since the progress callback may itself cancel the token.
    if (token.IsCancellationRequested()) {
        load->EndAtToken();
    } else if (token.CanBeCanceled()) {
        // The record holds the registration, so a strong pointer in its callback could make the
        // two keep each other alive; the queued work holds the strong one.
        std::weak_ptr<AsyncLoad> weak = load;
        load->registration = token.Register([weak] {
            if (auto l = weak.lock())
                l->EndAtToken();
        });
    }
    return Task<void>(load->state);
}

Task<void> FailedLoad(const std::string& what) {
    // The failure reaches the caller through an already faulted task, not as an exception thrown
    // at the call.
    Log::Error("LoadSceneAsync: " + what);
    auto state = std::make_shared<detail::TaskState<void>>();
    state->TryFault(std::make_exception_ptr(std::invalid_argument(what)));
    return Task<void>(state);
}

}  // namespace

Task<void> SceneManager::LoadSceneAsync(std::string_view name, LoadMode mode, Progress progress,
                                        CancellationToken token, OnCancel onCancel) {
    const int index = FindRegistration(name);
    if (index < 0)
        return FailedLoad("no scene registered as '" + std::string(name) + "'");
    return StartAsyncLoad(index, mode, std::move(progress), token, onCancel);
}

Task<void> SceneManager::LoadSceneAsync(int buildIndex, LoadMode mode, Progress progress,
                                        CancellationToken token, OnCancel onCancel) {
    // StartAsyncLoad indexes the registry without a check, so the range is settled here; with two
    // registrations only 0 and 1 pass.
    if (buildIndex < 0 || buildIndex >= static_cast<int>(Registry().size()))
        return FailedLoad("no scene at build index " + std::to_string(buildIndex));
    return StartAsyncLoad(buildIndex, mode, std::move(progress), token, onCancel);
}

Task<void> SceneManager::UnloadSceneAsync(std::string_view name) {
    auto state = std::make_shared<detail::TaskState<void>>();
    // The view is turned into an owned string, as its characters may be gone by the time the queue
    // runs. The task succeeds even when UnloadScene returns false.
    World::Current().System<SceneOperations>().Enqueue([state, name = std::string(name)] {
        SceneManager::UnloadScene(name);
        state->TrySetResult();
    });
    return Task<void>(state);
}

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
    // Taken before any unload, because removing the active scene from the list clears that
    // pointer.
    Scene* previousActive = list.Active();

    if (mode == LoadMode::Single) {
        for (Scene* scene : list.InLoadOrder()) {
            // The list is a snapshot and hooks or handlers may unload a scene further along, so
            // each is tested again. A scene still under construction is not loaded yet, so a
            // nested Single load from its factory leaves it in place.
            if (!scene->IsPersistent() && scene->IsLoaded())
                Unload(*scene);
        }
    }

    Scene& scene = list.Add(std::string(name), index);
    // A factory may load another scene; the outer one is put back afterwards so that its remaining
    // parentless objects still land in it.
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
    // Set before the hooks run, so parentless objects they create go to the new scene when no
    // other scene is being built.
    if (becomesActive)
        list.SetActive(&scene);
    for (GameObject* root : scene.GetRootGameObjects()) {
        // An earlier root's hook can destroy or deactivate a later root in this snapshot.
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
    // A SceneUnloaded handler may already have chosen another active scene, and that choice
    // stands. Otherwise the first loaded scene in load order takes over, or null when none is
    // left.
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
    // Only whole root trees can change scene, so a child stands for its root and takes the rest of
    // that tree along.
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
