#pragma once

#include <optional>
#include <string>
#include <utility>

#include "engine/core/Templates.h"
#include "engine/core/Vector2.h"

namespace engine {

class GameObject;
class Transform;

// The keyed asset of an object template. Made from a key alone, it stands
// for the template registered under that key (Templates::Register or
// RegisterFile); made with a factory, it carries its own build (a data
// template file read by the catalogue), and the key names the Extend hooks
// its instances get. Instantiate builds a fresh instance either way.
// Immutable; shared by its holders.
class Template {
public:
    static constexpr const char* TypeName = "Template";

    explicit Template(std::string key) : m_key(std::move(key)) {}
    // `factory` must not be empty.
    Template(std::string key, TemplateFactory factory)
        : m_key(std::move(key)), m_factory(std::move(factory)) {}

    const std::string& Key() const { return m_key; }
    // Templates::Instantiate of the key (or of the factory, with the key's
    // Extend hooks): the new root, or nullptr with an Error line.
    GameObject* Instantiate(Transform* parent) const;

    // A template that builds what this one builds and then runs `hook` on
    // every new instance, before the key's Extend hooks and before it is
    // attached (loaders use it to fix up what a bundle's objects carry). The
    // copy of a key-only template builds through the registry, so its key's
    // hooks run there and its own Key() is empty.
    Template WithPostBuild(PostBuildHook hook) const;

    // A detached instance (not attached to any scene, so no lifecycle call
    // ran), owned by the caller: for reading what an instance carries
    // without placing one. Null with an Error line when the build fails.
    std::unique_ptr<GameObject> BuildDetached() const;

    // The size of an instance's root rectangle: (0, 0) when the root has no
    // rectangle or the build fails. Builds one detached instance on the
    // first call (no hook of the instance runs) and keeps the answer.
    Vector2 RootRectSize() const;

private:
    std::string m_key;
    TemplateFactory m_factory;
    mutable std::optional<Vector2> m_rootRectSize;
};

}  // namespace engine
