#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/LoadMode.h"
#include "engine/core/SceneSource.h"
#include "engine/events/Event.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/OnCancel.h"
#include "engine/tasks/Progress.h"
#include "engine/tasks/Task.h"

namespace engine {

class Scene;
class GameObject;

// Scenes by name. Registrations belong to the current world and end with it
// (the build index is the registration order in that world); so do loaded
// scenes, the active scene and the events. Main thread only.
//
// A Single load first unloads every scene except the persistent one (their
// objects go through the destroy rules), then builds the new scene, runs the
// hooks of its active objects as for Instantiate, makes it active, and raises
// SceneLoaded and ActiveSceneChanged. An Additive load builds the scene and
// raises SceneLoaded; the active scene stays (unless there was none).
class SceneManager {
public:
    // Returns false with an Error line (the first registration stays) when
    // the name is taken, or when the source has no factory.
    static bool Register(std::string name, SceneSource source);
    static bool IsRegistered(std::string_view name);
    // Registration order, or -1 for an unknown name.
    static int BuildIndexOf(std::string_view name);

    // Synchronous load. Returns the new scene, or nullptr with an Error line
    // when the name is not registered. A throwing factory is logged and the
    // scene keeps what it built.
    static Scene* LoadScene(std::string_view name, LoadMode mode = LoadMode::Single);
    // Asynchronous load: progress receives 0 at the call; the load itself
    // takes effect in the scenes phase of the next frame (as LoadScene, so
    // the scene's Created and Enabled hooks and SceneLoaded run there); then
    // progress receives 1 and the task completes, resuming its awaiters in
    // that phase. A cancelled token ends the wait at once, by onCancel (Return:
    // the task completes; Throw: OperationCanceled), and progress hears no
    // more; the load still happens. An unknown name or build index writes an
    // Error line and the task fails with std::invalid_argument.
    static Task<void> LoadSceneAsync(std::string_view name, LoadMode mode = LoadMode::Single,
                                     Progress progress = {}, CancellationToken token = {},
                                     OnCancel onCancel = OnCancel::Return);
    static Task<void> LoadSceneAsync(int buildIndex, LoadMode mode = LoadMode::Single,
                                     Progress progress = {}, CancellationToken token = {},
                                     OnCancel onCancel = OnCancel::Return);
    // Unloads as UnloadScene in the scenes phase of the next frame and then
    // completes (a scene not loaded gives UnloadScene's Debug line).
    static Task<void> UnloadSceneAsync(std::string_view name);

    // Unloads the first loaded scene of this name. A scene that is not loaded
    // (or the persistent scene) gives a Debug line and false. When the active
    // scene goes, the first remaining scene becomes active.
    static bool UnloadScene(std::string_view name);

    // Loaded scenes exclude the persistent one.
    static Scene* GetSceneByName(std::string_view name);
    static bool IsLoaded(std::string_view name);
    static std::vector<Scene*> LoadedScenes();
    static Scene* ActiveScene();
    // False when no scene of that name is loaded.
    static bool SetActiveScene(std::string_view name);
    // The scene of DontDestroyOnLoad objects, or nullptr before the first.
    static Scene* PersistentScene();

    // Moves the object's root into the persistent scene, which no load
    // unloads (a Warn line when `object` is not a root; a detached object
    // stays where it is, with a Warn line).
    static void DontDestroyOnLoad(GameObject* object);

    static Event<Scene&, LoadMode>& SceneLoaded();
    static Event<Scene&>& SceneUnloaded();
    // (previous, next); previous may be null or already unloaded.
    static Event<Scene*, Scene*>& ActiveSceneChanged();
};

}  // namespace engine
