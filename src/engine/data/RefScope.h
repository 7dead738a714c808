#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

// The objects that the references of one file may name: the instance being
// built from a template (paths start at its root), or the roots of a scene
// file (paths start with a root's name), plus the objects the file tagged
// with an "id". References never leave it: there is no "..", and nothing
// outside the instance is reachable.
class RefScope {
public:
    // Paths start at `root`; "" names the root itself.
    static RefScope ForTemplate(GameObject& root);
    // Paths start with the name of one of `roots` (the first of that name).
    static RefScope ForScene(std::vector<GameObject*> roots);

    // Tags `object` with `id` for "#id" references. Returns false when the id
    // is taken (the first object keeps it).
    bool AddId(const std::string& id, GameObject& object);

    // The object `ref` names: "" (the template root), "A/B" (a path of child
    // names from the root, or from a scene root), or "#id". Returns nullptr
    // and sets `problem` to a short reason when nothing matches or the path
    // is malformed (empty segments, "..").
    GameObject* Find(std::string_view ref, std::string& problem) const;

private:
    std::vector<GameObject*> m_roots;
    bool m_scene = false;
    std::map<std::string, GameObject*, std::less<>> m_ids;
};

}  // namespace engine
