#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;
class RectTransform;

// Whether a search looks into objects that are not active in the hierarchy.
// No skips such an object together with its whole subtree; a component's own
// enabled flag is never a filter.
enum class IncludeInactive { No, Yes };

// A node of the scene graph: a name, an active flag, a transform (which holds
// the children) and a list of components. A GameObject owns its components
// and, through its transform, its children; a scene owns its root objects; a
// detached root (CreateDetached) is owned by whoever holds the unique_ptr.
//
// Use Create for an object in the world and CreateDetached to build a
// hierarchy before it is attached (templates): no hook runs while detached.
// Destroy (Destroy.h) is deferred to the destroy phase of the frame; until
// then the object stays alive, active and in its parent.
//
// Components are found by dynamic_cast, so T may be an interface. Searches
// run in hierarchy order: an object's components in the order they were
// added, then each child's subtree in sibling order.
class GameObject : public Object {
public:
    ~GameObject() override;

    // A new empty object under `parent`, or a root of the scene being loaded
    // or else the active scene when parent is null. withRect gives it a
    // RectTransform. Owned by its parent or scene; never null.
    static GameObject* Create(std::string name, engine::Transform* parent = nullptr,
                              bool withRect = false);
    // A new detached root, owned by the caller until Attach.
    static std::unique_ptr<GameObject> CreateDetached(std::string name, bool withRect = false);
    // Hands a detached root to the world: under `parent` (or as a root of the
    // scene being loaded / the active scene) keeping its local transform, then
    // runs Created and Enabled of its active components in hierarchy order.
    // Returns the attached root, or nullptr when `detached` is null.
    static GameObject* Attach(std::unique_ptr<GameObject> detached, engine::Transform* parent);

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }

    bool ActiveSelf() const { return m_activeSelf; }
    // Active itself, every ancestor active, and attached to a loaded scene.
    bool ActiveInHierarchy() const;
    // The flag is set first; the hooks (Created/Enabled or Disabled) of the
    // affected subtree run afterwards, in hierarchy order.
    void SetActive(bool active);

    // The scene of the object's root, or nullptr while detached.
    engine::Scene* Scene() const;
    engine::Transform& Transform() const { return *m_transform; }
    engine::RectTransform* RectTransformOrNull() const;
    bool IsDestroyRequested() const { return m_destroyRequested; }
    // Names from the root down, joined by '/' ("Canvas/Popup/Close").
    std::string Path() const;

    // Adds a default-constructed T. On an object active in the hierarchy its
    // Created and Enabled hooks run before this returns (Start follows in the
    // next frame); otherwise they wait for the object's first activation.
    template <typename T>
    T& AddComponent() {
        static_assert(std::is_base_of_v<Component, T>, "T must derive from engine::Component");
        std::unique_ptr<T> owned = ComponentStore::Make<T>();
        T& component = *owned;
        AddComponentInternal(std::move(owned));
        return component;
    }
    // The first component that is a T, or nullptr.
    template <typename T>
    T* GetComponent() const {
        for (const auto& c : m_components) {
            if (auto* match = dynamic_cast<T*>(c.get()))
                return match;
        }
        return nullptr;
    }
    // Calls `visit` with each component that is a T, in order, until it
    // returns false; builds no list, for walks that run every frame.
    template <typename T, typename Visit>
    void VisitComponents(Visit&& visit) const {
        for (const auto& c : m_components) {
            if (auto* match = dynamic_cast<T*>(c.get()); match != nullptr && !visit(*match))
                return;
        }
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : m_components) {
            if (auto* match = dynamic_cast<T*>(c.get()))
                found.push_back(match);
        }
        return found;
    }
    template <typename T>
    T& GetOrAddComponent() {
        if (T* existing = GetComponent<T>())
            return *existing;
        return AddComponent<T>();
    }

    // First match in hierarchy order, this object included.
    template <typename T>
    T* GetComponentInChildren(IncludeInactive include = IncludeInactive::No) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(IncludeInactive include = IncludeInactive::No) const;
    // Nearest match walking up from this object (itself included).
    template <typename T>
    T* GetComponentInParent(IncludeInactive include = IncludeInactive::No) const;

    // Components in the order they were added (alive until the destroy phase).
    std::size_t ComponentCount() const { return m_components.size(); }
    Component& ComponentAt(std::size_t i) const { return *m_components[i]; }

private:
    friend class engine::Transform;
    friend class Lifecycle;
    friend class SceneList;

    GameObject(std::string name, bool withRect);
    void AddComponentInternal(std::unique_ptr<Component> component);
    // Takes a dead component out of the list; it is freed with the graveyard.
    std::unique_ptr<Component> RemoveComponent(Component& component);
    static void PlaceInWorld(std::unique_ptr<GameObject> object, engine::Transform* parent);

    std::string m_name;
    bool m_activeSelf = true;
    bool m_destroyRequested = false;
    bool m_hasRect = false;  // the transform is a RectTransform (it never changes kind)
    std::unique_ptr<engine::Transform> m_transform;
    std::vector<std::unique_ptr<Component>> m_components;
    engine::Scene* m_scene = nullptr;  // set on scene roots only
};

namespace detail {
template <typename GO, typename Visit>
bool VisitSubtree(GO& object, IncludeInactive include, Visit& visit) {
    if (visit(object))
        return true;
    const Transform& t = object.Transform();
    for (int i = 0; i < t.ChildCount(); ++i) {
        GO& child = t.GetChild(i)->GameObject();
        if (include == IncludeInactive::No && !child.ActiveSelf())
            continue;
        if (VisitSubtree(child, include, visit))
            return true;
    }
    return false;
}
}  // namespace detail

// Walks `root` and its subtree depth-first in pre-order (an object before its
// children, children in sibling order), calling visit(GameObject&) for each;
// visit returns true to stop the walk. With IncludeInactive::No an object not
// active in the hierarchy is skipped with its subtree. Returns whether the
// walk was stopped. The walk must not change the hierarchy it walks: code
// that runs hooks collects a snapshot first.
template <typename GO, typename Visit>
bool VisitHierarchy(GO& root, IncludeInactive include, Visit&& visit) {
    if (include == IncludeInactive::No && !root.ActiveInHierarchy())
        return false;
    return detail::VisitSubtree(root, include, visit);
}

template <typename T>
T* GameObject::GetComponentInChildren(IncludeInactive include) const {
    T* found = nullptr;
    VisitHierarchy(*this, include, [&](const GameObject& go) {
        found = go.GetComponent<T>();
        return found != nullptr;
    });
    return found;
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(IncludeInactive include) const {
    std::vector<T*> found;
    VisitHierarchy(*this, include, [&](const GameObject& go) {
        for (std::size_t i = 0; i < go.ComponentCount(); ++i) {
            if (auto* match = dynamic_cast<T*>(&go.ComponentAt(i)))
                found.push_back(match);
        }
        return false;
    });
    return found;
}

template <typename T>
T* GameObject::GetComponentInParent(IncludeInactive include) const {
    for (const engine::Transform* t = m_transform.get(); t; t = t->Parent()) {
        const GameObject& go = t->GameObject();
        if (include == IncludeInactive::No && !go.ActiveInHierarchy())
            continue;
        if (T* match = go.GetComponent<T>())
            return match;
    }
    return nullptr;
}

}  // namespace engine
