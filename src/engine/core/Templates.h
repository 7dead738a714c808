#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class GameObject;
class Transform;

// Builds a fresh detached hierarchy (GameObject::CreateDetached, children
// made with GameObject::Create under it); no hook runs while it is built.
using TemplateFactory = std::function<std::unique_ptr<GameObject>()>;
// Runs on every new instance of a key after it is built, before it is
// attached (a module adding its parts to another module's template).
using PostBuildHook = std::function<void(GameObject& root)>;

// Object templates by key. Registrations and extensions are process-wide and
// outlive worlds; the instances belong to the current world.
class Templates {
public:
    // Returns false with an Error line (the first registration stays) when
    // the key is taken, or when the factory is empty.
    static bool Register(std::string key, TemplateFactory factory);
    // Hooks run in the order they were added; a key may be extended before it
    // is registered.
    static void Extend(std::string key, PostBuildHook hook);
    static bool IsRegistered(std::string_view key);

    // Builds a new instance: (1) the factory builds it detached, (2) the
    // Extend hooks of the key run, (3) it is attached under `parent` (null:
    // a root of the scene being loaded, else of the active scene) keeping the
    // template's local transform, (4) Created and Enabled run for its active
    // components in hierarchy order, (5) it is returned; Start follows in the
    // next frame. Returns nullptr with an Error line for an unknown key, a
    // dead parent, or a factory that throws or builds nothing. A throwing
    // hook is logged and the instance is still attached.
    static GameObject* Instantiate(std::string_view key, Transform* parent);
};

// Templates::Instantiate, callable unqualified from components.
inline GameObject* Instantiate(std::string_view key, Transform* parent) {
    return Templates::Instantiate(key, parent);
}

}  // namespace engine
