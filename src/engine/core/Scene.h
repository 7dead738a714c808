#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Skybox.h"

namespace engine {

class GameObject;

// A loaded scene: a name, its build index (registration order; -1 for scenes
// not built from a registration) and its root objects, which it owns. Scenes
// are made and removed by SceneManager; a Scene* stays valid until the end of
// the destroy phase after its unload, but reads IsLoaded() false from the
// unload on.
class Scene {
public:
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return m_name; }
    int BuildIndex() const { return m_buildIndex; }
    bool IsLoaded() const { return m_loaded; }
    // The scene of DontDestroyOnLoad objects, which no load unloads.
    bool IsPersistent() const { return m_persistent; }
    int RootCount() const { return static_cast<int>(m_roots.size()); }
    // A snapshot of the roots in order.
    std::vector<GameObject*> GetRootGameObjects() const;

    // What the renderer draws behind every camera's view of this scene's
    // objects (empty, the default: nothing). Setting it redraws the next
    // frame.
    const engine::Skybox& Skybox() const { return m_skybox; }
    void SetSkybox(engine::Skybox skybox);
    // Rises with every skybox change of any scene, so that drawers know to
    // draw again.
    static uint64_t SkyboxChangeCount() { return s_skyboxChanges; }

private:
    friend class Transform;
    friend class GameObject;
    friend class Lifecycle;
    friend class SceneList;
    friend class SceneManager;

    Scene(std::string name, int buildIndex, bool persistent);

    std::string m_name;
    int m_buildIndex;
    bool m_persistent;
    bool m_loaded = false;
    std::vector<std::unique_ptr<GameObject>> m_roots;
    engine::Skybox m_skybox;
    inline static uint64_t s_skyboxChanges = 0;
};

}  // namespace engine
