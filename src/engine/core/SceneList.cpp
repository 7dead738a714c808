/*
 * Owns one world's scenes and tracks which is active, persistent or being built through plain
 * pointers into that list. Lookups create the persistent scene or an untitled one when needed, and
 * removal hands ownership back after clearing the pointers to the scene.
 */
#include "engine/core/SceneList.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

SceneList::SceneList() = default;
SceneList::~SceneList() = default;

std::vector<Scene*> SceneList::InLoadOrder() const {
    std::vector<Scene*> scenes;
    scenes.reserve(m_scenes.size());
    for (const auto& s : m_scenes)
        scenes.push_back(s.get());
    return scenes;
}

Scene& SceneList::Persistent() {
    if (!m_persistent) {
        // Scene's constructor is private and open to this class as a friend, which
        // std::make_unique is not, hence the direct new.
        m_scenes.push_back(std::unique_ptr<Scene>(new Scene("DontDestroyOnLoad", -1, true)));
        m_persistent = m_scenes.back().get();
        m_persistent->m_loaded = true;
    }
    return *m_persistent;
}

Scene& SceneList::TargetForNewRoots() {
    if (m_building)
        return *m_building;
    if (m_active)
        return *m_active;
    Scene& untitled = Add("Untitled", -1);
    untitled.m_loaded = true;
    m_active = &untitled;
    return untitled;
}

Scene& SceneList::Add(std::string name, int buildIndex) {
    m_scenes.push_back(std::unique_ptr<Scene>(new Scene(std::move(name), buildIndex, false)));
    return *m_scenes.back();
}

void SceneList::MoveToPersistent(GameObject& root) {
    Scene& persistent = Persistent();
    // A child or an object already there is left alone, so repeated calls keep the root order.
    if (root.m_scene == &persistent || root.Transform().Parent())
        return;
    std::unique_ptr<GameObject> owned = root.Transform().TakeFromSiblings();
    if (!owned)
        return;
    owned->m_scene = &persistent;
    persistent.m_roots.push_back(std::move(owned));
    Transform::NoteHierarchyChange();
    ++Transform::s_orderChangeCount;
}

std::unique_ptr<Scene> SceneList::Remove(Scene& scene) {
    auto it = std::find_if(m_scenes.begin(), m_scenes.end(),
                           [&](const auto& s) { return s.get() == &scene; });
    if (it == m_scenes.end())
        return nullptr;
    std::unique_ptr<Scene> owned = std::move(*it);
    m_scenes.erase(it);
    // These pointers own nothing, so each one naming the scene is cleared before the caller can
    // destroy it.
    if (m_active == &scene)
        m_active = nullptr;
    if (m_persistent == &scene)
        m_persistent = nullptr;
    if (m_building == &scene)
        m_building = nullptr;
    return owned;
}

}  // namespace engine
