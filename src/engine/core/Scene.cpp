/*
 * Gives out a scene's owned roots as a list of plain pointers and counts skybox changes across
 * scenes.
 */
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"

namespace engine {

Scene::Scene(std::string name, int buildIndex, bool persistent)
    : m_name(std::move(name)), m_buildIndex(buildIndex), m_persistent(persistent) {}

Scene::~Scene() = default;

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    roots.reserve(m_roots.size());
    for (const auto& r : m_roots)
        roots.push_back(r.get());
    return roots;
}

void Scene::SetSkybox(engine::Skybox skybox) {
    // An equal skybox leaves the shared count alone, so drawers see no change.
    if (skybox == m_skybox)
        return;
    m_skybox = std::move(skybox);
    ++s_skyboxChanges;
}

}  // namespace engine
