/*
 * Resolves the textual references of one file to game objects. The two factories set the roots and
 * the mode, AddId fills the id table, and Find then reads both, so ids must be added before the
 * references that use them are looked up. Objects are held by plain pointer and not owned, so they
 * must outlive the scope.
 */
#include "engine/data/RefScope.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

RefScope RefScope::ForTemplate(GameObject& root) {
    RefScope scope;
    scope.m_roots.push_back(&root);
    return scope;
}

RefScope RefScope::ForScene(std::vector<GameObject*> roots) {
    RefScope scope;
    scope.m_roots = std::move(roots);
    scope.m_scene = true;
    return scope;
}

bool RefScope::AddId(const std::string& id, GameObject& object) {
    return m_ids.emplace(id, &object).second;
}

GameObject* RefScope::Find(std::string_view ref, std::string& problem) const {
    if (!ref.empty() && ref.front() == '#') {
        auto found = m_ids.find(ref.substr(1));
        if (found == m_ids.end()) {
            problem = "no object has the id '" + std::string(ref.substr(1)) + "'";
            return nullptr;
        }
        return found->second;
    }
    if (ref.empty()) {
        if (m_scene || m_roots.empty()) {
            problem = "an empty path names no object in a scene";
            return nullptr;
        }
        return m_roots.front();
    }
    // Split into child names; every segment must name a child.
    std::vector<std::string_view> segments;
    std::string_view rest = ref;
    // Splits at each slash and checks the whole path before any object is visited. A leading,
    // doubled or trailing slash gives an empty part, so "A/" is refused.
    while (true) {
        const std::size_t slash = rest.find('/');
        std::string_view segment = rest.substr(0, slash);
        if (segment.empty()) {
            problem = "the path '" + std::string(ref) + "' has an empty part";
            return nullptr;
        }
        if (segment == "..") {
            problem = "references stay inside the instance ('..' in '" + std::string(ref) + "')";
            return nullptr;
        }
        segments.push_back(segment);
        if (slash == std::string_view::npos)
            break;
        rest.remove_prefix(slash + 1);
    }
    GameObject* current = nullptr;
    std::size_t first = 0;
    // In a scene the first segment picks the root and the walk starts at the second; in a template
    // the root is implied and the walk starts at the first. "A/B" is thus child B of root A, or
    // child B of the root's child A. Only the first root of a name is tried, even if a later one
    // has the child.
    if (m_scene) {
        for (GameObject* root : m_roots) {
            if (root && root->Name() == segments.front()) {
                current = root;
                break;
            }
        }
        first = 1;
    } else if (!m_roots.empty()) {
        current = m_roots.front();
    }
    for (std::size_t i = first; current && i < segments.size(); ++i) {
        Transform* child = current->Transform().FindChild(segments[i]);
        current = child ? &child->GameObject() : nullptr;
    }
    if (!current)
        problem = "no object at '" + std::string(ref) + "'";
    return current;
}

}  // namespace engine
