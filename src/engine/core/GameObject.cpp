/*
 * Builds scene graph nodes, links them into a parent or scene, and tells the Lifecycle when their
 * active state or components change. Ownership moves by unique_ptr through PlaceInWorld, while
 * callers keep a raw pointer taken before the move. Scene membership and activity are not cached
 * per node: they are worked out by walking up to the root.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Lifecycle.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneList.h"
#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(std::string name, bool withRect)
    : m_name(std::move(name)), m_hasRect(withRect) {
    if (withRect) {
        m_transform = std::make_unique<RectTransform>(*this);
    } else {
        m_transform = std::make_unique<engine::Transform>(*this);
    }
}

GameObject::~GameObject() {
    // Children go before components, newest component last added first, so
    // that nothing outlives what it was attached to.
    m_transform->m_children.clear();
    while (!m_components.empty())
        m_components.pop_back();
}

GameObject* GameObject::Create(std::string name, engine::Transform* parent, bool withRect) {
    std::unique_ptr<GameObject> object(new GameObject(std::move(name), withRect));
    GameObject* raw = object.get();
    // No activation follows, unlike in Attach: the new object has no components yet, and
    // AddComponentInternal reports each one as it comes.
    PlaceInWorld(std::move(object), parent);
    return raw;
}

std::unique_ptr<GameObject> GameObject::CreateDetached(std::string name, bool withRect) {
    return std::unique_ptr<GameObject>(new GameObject(std::move(name), withRect));
}

GameObject* GameObject::Attach(std::unique_ptr<GameObject> detached, engine::Transform* parent) {
    if (!detached)
        return nullptr;
    GameObject* raw = detached.get();
    PlaceInWorld(std::move(detached), parent);
    if (raw->ActiveInHierarchy())
        World::Current().ObjectLifecycle().Activate(*raw);
    return raw;
}

void GameObject::PlaceInWorld(std::unique_ptr<GameObject> object, engine::Transform* parent) {
    if (parent) {
        parent->AddChild(std::move(object));
        return;
    }
    engine::Scene& scene = World::Current().Scenes().TargetForNewRoots();
    // A child returns above without a scene of its own; Scene() and ActiveInHierarchy() read this
    // field from the root.
    object->m_scene = &scene;
    scene.m_roots.push_back(std::move(object));
    engine::Transform::NoteHierarchyChange();
}

bool GameObject::ActiveInHierarchy() const {
    const GameObject* go = this;
    while (true) {
        if (!go->m_activeSelf)
            return false;
        const engine::Transform* parent = go->m_transform->Parent();
        if (!parent)
            break;
        go = &parent->GameObject();
    }
    // The loop ends with go at the root. A detached root has no scene, so its whole subtree counts
    // as inactive whatever the flags say.
    return go->m_scene && go->m_scene->IsLoaded();
}

void GameObject::SetActive(bool active) {
    if (m_activeSelf == active || !IsAlive())
        return;
    Lifecycle& lifecycle = World::Current().ObjectLifecycle();
    engine::Transform::NoteHierarchyChange();
    // What the subtree draws comes or goes, whatever it did meanwhile.
    m_transform->Invalidate();
    if (active) {
        m_activeSelf = true;
        // Asked after the flag is set, since the walk reads it. Under an inactive parent only the
        // flag changes, and no hooks run now.
        if (ActiveInHierarchy())
            lifecycle.Activate(*this);
    } else {
        // Collected while the flag is still true: once it is cleared, ActiveInHierarchy() is false
        // and the subtree that needs Disabled could no longer be told apart. The list stays empty
        // if an ancestor was already inactive.
        std::vector<GameObject*> wereActive;
        if (ActiveInHierarchy())
            wereActive = Lifecycle::CollectActive(*this);
        m_activeSelf = false;
        lifecycle.Deactivate(wereActive);
    }
}

engine::Scene* GameObject::Scene() const {
    return m_transform->Root().GameObject().m_scene;
}

engine::RectTransform* GameObject::RectTransformOrNull() const {
    // Asked for every graphic of every frame: the kind is known from birth.
    return m_hasRect ? static_cast<engine::RectTransform*>(m_transform.get()) : nullptr;
}

std::string GameObject::Path() const {
    std::vector<const GameObject*> chain;
    // Gathers leaf to root, here Close, Popup, Canvas; the reverse loop then gives
    // "Canvas/Popup/Close".
    for (const engine::Transform* t = m_transform.get(); t; t = t->Parent()) {
        chain.push_back(&t->GameObject());
    }
    std::string path;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!path.empty())
            path.push_back('/');
        path += (*it)->m_name;
    }
    return path;
}

void GameObject::AddComponentInternal(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.m_gameObject = this;
    // The owner and the list entry are in place before the Lifecycle hears of the component, so
    // its hooks can use its object and find it there.
    m_components.push_back(std::move(component));
    if (IsAlive())
        World::Current().ObjectLifecycle().ComponentAdded(c);
}

std::unique_ptr<Component> GameObject::RemoveComponent(Component& component) {
    auto it = std::find_if(m_components.begin(), m_components.end(),
                           [&](const auto& c) { return c.get() == &component; });
    if (it == m_components.end())
        return nullptr;
    // Ownership is taken out first, so that erase destroys just an empty pointer and the component
    // lives on with the caller.
    std::unique_ptr<Component> owned = std::move(*it);
    m_components.erase(it);
    return owned;
}

}  // namespace engine
