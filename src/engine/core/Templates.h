#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class Transform;

// Builds a fresh detached hierarchy (GameObject::CreateDetached, children
// made with GameObject::Create under it); no hook runs while it is built.
using TemplateFactory = std::function<std::unique_ptr<GameObject>()>;
// Runs on every new instance of a key after it is built, before it is
// attached (a module adding its parts to another module's template).
using PostBuildHook = std::function<void(GameObject& root)>;
// Builds the detached hierarchy of a data template file registered with
// RegisterFile (the data module installs it); nullptr when it cannot.
using TemplateFileReader =
    std::function<std::unique_ptr<GameObject>(std::string_view key, const std::string& path)>;

// Object templates by key: code templates (a factory) and data templates (a
// file read by the data module). Registrations and extensions are
// process-wide and outlive worlds (a TemplateRegistrationScope undoes those
// made while it lived); the instances belong to the current world.
//
// A template may contain instances of other templates (nested instances);
// they are built through Build, which refuses a key that is already being
// built (a cycle) and nesting deeper than kMaxNesting.
class Templates {
public:
    // Nested instances below a top-level instance, at most.
    static constexpr int kMaxNesting = 16;

    // Returns false with an Error line (the first registration stays) when
    // the key is taken, or when the factory is empty.
    static bool Register(std::string key, TemplateFactory factory);
    // A data template: the file at `path` is read when the key is built (see
    // SetFileReader). Returns false with an Error line when the key is taken
    // or the path is empty.
    static bool RegisterFile(std::string key, std::string path);
    // Installs the reader of data template files (the data module does, from
    // its type registration). Without one, building a file template fails
    // with an Error line.
    static void SetFileReader(TemplateFileReader reader);
    // Hooks run in the order they were added; a key may be extended before it
    // is registered.
    static void Extend(std::string key, PostBuildHook hook);
    static bool IsRegistered(std::string_view key);
    // From now on, building `key` (Build, Instantiate, nested instances)
    // builds the template registered as `by`, with the Extend hooks of
    // `by`: a development variant authored in the place of the shipped one.
    // An empty `by` ends the substitution. Process-wide, as registrations
    // are (a TemplateRegistrationScope drops those made while it lived).
    static void Substitute(std::string key, std::string by);

    // Steps 1 and 2 of Instantiate: builds a detached instance of `key` and
    // runs the key's Extend hooks on it; the caller owns the result. Returns
    // nullptr when the key is unknown, is already being built (a cycle), or
    // nesting would pass kMaxNesting, or when the factory throws or builds
    // nothing. The reason goes to `error` when given, else to an Error line.
    static std::unique_ptr<GameObject> Build(std::string_view key, std::string* error = nullptr);
    // The same for a template held outside the registry (a template asset
    // loaded from a bundle): `factory` builds it, then the Extend hooks of
    // `key` run (an empty key has none and takes no part in cycle checks).
    static std::unique_ptr<GameObject> Build(std::string_view key, const TemplateFactory& factory,
                                             std::string* error = nullptr);

    // Builds a new instance: (1) the factory builds it detached, (2) the
    // Extend hooks of the key run, (3) it is attached under `parent` (null:
    // a root of the scene being loaded, else of the active scene) keeping the
    // template's local transform, (4) Created and Enabled run for its active
    // components in hierarchy order, (5) it is returned; Start follows in the
    // next frame. Returns nullptr with an Error line for an unknown key, a
    // dead parent, or a factory that throws or builds nothing. A throwing
    // hook is logged and the instance is still attached.
    static GameObject* Instantiate(std::string_view key, Transform* parent);
    // The same steps for a template held outside the registry, built by
    // `factory`, with the Extend hooks of `key`.
    static GameObject* Instantiate(std::string_view key, const TemplateFactory& factory,
                                   Transform* parent);
};

// For tests that need a key unregistered whatever ran before them in the
// process: while it lives, registrations and extensions are made as usual;
// when it ends, the keys registered since it began are unregistered and the
// extensions added since are dropped (what was there before stays, and a
// catalogue read again registers its files afresh). Scopes nest, innermost
// ending first; main thread only. Not copyable.
class TemplateRegistrationScope {
public:
    TemplateRegistrationScope();
    ~TemplateRegistrationScope();
    TemplateRegistrationScope(const TemplateRegistrationScope&) = delete;
    TemplateRegistrationScope& operator=(const TemplateRegistrationScope&) = delete;

private:
    std::vector<std::string> m_keys;
    std::vector<std::pair<std::string, std::size_t>> m_hooks;
    std::map<std::string, std::string, std::less<>> m_substitutes;
};

// Templates::Instantiate, callable unqualified from components.
inline GameObject* Instantiate(std::string_view key, Transform* parent) {
    return Templates::Instantiate(key, parent);
}

}  // namespace engine
