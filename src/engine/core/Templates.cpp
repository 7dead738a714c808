/*
 * Keeps a process-wide table of object templates and turns a key into a detached object tree or an
 * attached instance. Instantiate checks its arguments, calls Build, then hands the result to
 * GameObject::Attach. Build by key applies a substitution, copies the factory and passes on to the
 * overload that checks for cycles and depth, then runs the factory and the extension hooks. A
 * factory that builds nested instances comes back into Build, and the shared stack of keys under
 * construction lets the inner call see the outer ones. The registry has no lock, so calls must not
 * overlap across threads.
 */
#include "engine/core/Templates.h"

#include <algorithm>
#include <map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/events/ExceptionText.h"

namespace engine {

namespace {

// The maps compare with std::less<> so that a std::string_view can be looked up without building a
// std::string.
struct Registry {
    std::map<std::string, TemplateFactory, std::less<>> factories;
    std::map<std::string, std::vector<PostBuildHook>, std::less<>> hooks;
    std::map<std::string, std::string, std::less<>> substitutes;
    TemplateFileReader fileReader;
    // Keys being built right now, outermost first (nested instances).
    std::vector<std::string> building;
};

// Constructed on the first call, so registrations made by static initialisers elsewhere find it
// ready whatever their order.
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

// A caller that passes `error` takes over the reporting: nothing is logged here then, which lets
// Instantiate add its prefix and log the failure once.
void Report(std::string message, std::string* error) {
    if (error) {
        *error = std::move(message);
    } else {
        Log::Error(message);
    }
}

// Pops the key pushed for a build when the build ends, however it ends.
class BuildingKey {
public:
    // An empty key is pushed too, so it still counts towards the nesting depth.
    explicit BuildingKey(std::string key) { TheRegistry().building.push_back(std::move(key)); }
    ~BuildingKey() { TheRegistry().building.pop_back(); }
    BuildingKey(const BuildingKey&) = delete;
    BuildingKey& operator=(const BuildingKey&) = delete;
};

// With A, an empty key and B under construction and A asked for again, the result is "A > B > A".
std::string Chain(const std::vector<std::string>& keys, std::string_view last) {
    std::string chain;
    for (const std::string& k : keys) {
        if (k.empty())
            continue;
        chain += k + " > ";
    }
    return chain + std::string(last);
}

}  // namespace

bool Templates::Register(std::string key, TemplateFactory factory) {
    if (!factory) {
        Log::Error("Template '" + key + "' registered without a factory; ignored");
        return false;
    }
    auto& factories = TheRegistry().factories;
    if (factories.count(key)) {
        Log::Error("Template '" + key + "' is registered twice; keeping the first registration");
        return false;
    }
    factories.emplace(std::move(key), std::move(factory));
    return true;
}

// The reader is looked up when the template is built, not here, so files can be registered before
// SetFileReader is called.
bool Templates::RegisterFile(std::string key, std::string path) {
    if (path.empty()) {
        Log::Error("Template '" + key + "' registered without a file; ignored");
        return false;
    }
    // Copied first, because `key` is moved into Register while the lambda still needs the name.
    std::string name = key;
    return Register(
        std::move(key),
        [name = std::move(name), path = std::move(path)]() -> std::unique_ptr<GameObject> {
            // A copy: the reader may be replaced while it runs.
            const TemplateFileReader reader = TheRegistry().fileReader;
            if (!reader) {
                Log::Error("Template '" + name + "' (" + path +
                           "): no reader of template files is installed");
                return nullptr;
            }
            return reader(name, path);
        });
}

void Templates::SetFileReader(TemplateFileReader reader) {
    TheRegistry().fileReader = std::move(reader);
}

void Templates::Extend(std::string key, PostBuildHook hook) {
    if (!hook)
        return;
    TheRegistry().hooks[std::move(key)].push_back(std::move(hook));
}

void Templates::Substitute(std::string key, std::string by) {
    auto& substitutes = TheRegistry().substitutes;
    if (by.empty())
        substitutes.erase(key);
    else
        substitutes[std::move(key)] = std::move(by);
}

bool Templates::IsRegistered(std::string_view key) {
    return TheRegistry().factories.count(key) > 0;
}

TemplateRegistrationScope::TemplateRegistrationScope() {
    const Registry& registry = TheRegistry();
    for (const auto& [key, factory] : registry.factories)
        m_keys.push_back(key);
    // A count is enough: Extend only appends, so whatever lies beyond it was added later.
    for (const auto& [key, hooks] : registry.hooks)
        m_hooks.emplace_back(key, hooks.size());
    m_substitutes = registry.substitutes;
}

TemplateRegistrationScope::~TemplateRegistrationScope() {
    Registry& registry = TheRegistry();
    // Restores the whole map, so substitutions that were changed or ended during the scope come
    // back as well.
    registry.substitutes = std::move(m_substitutes);
    // m_keys and m_hooks are in key order, as the maps were.
    std::erase_if(registry.factories, [this](const auto& entry) {
        return !std::binary_search(m_keys.begin(), m_keys.end(), entry.first);
    });
    for (auto entry = registry.hooks.begin(); entry != registry.hooks.end();) {
        auto kept = std::lower_bound(m_hooks.begin(), m_hooks.end(), entry->first,
                                     [](const std::pair<std::string, std::size_t>& hook,
                                        const std::string& key) { return hook.first < key; });
        if (kept == m_hooks.end() || kept->first != entry->first) {
            entry = registry.hooks.erase(entry);
        } else {
            // Drops the newest hooks: with 2 at the start and 5 now, the first 2 stay. The min
            // keeps resize from ever adding empty hooks.
            entry->second.resize(std::min(entry->second.size(), kept->second));
            ++entry;
        }
    }
}

std::unique_ptr<GameObject> Templates::Build(std::string_view key, std::string* error) {
    Registry& registry = TheRegistry();
    // One step only: with A replaced by B and B by C, building A gives B. From here on `key` is
    // the substitute, so the cycle check and the hooks go by it.
    if (auto substitute = registry.substitutes.find(key); substitute != registry.substitutes.end())
        key = substitute->second;
    auto found = registry.factories.find(key);
    if (found == registry.factories.end()) {
        Report("no template registered as '" + std::string(key) + "'", error);
        return nullptr;
    }
    // A copy: a factory or hook may register templates and move the maps.
    const TemplateFactory factory = found->second;
    return Build(key, factory, error);
}

std::unique_ptr<GameObject> Templates::Build(std::string_view key, const TemplateFactory& factory,
                                             std::string* error) {
    Registry& registry = TheRegistry();
    if (!factory) {
        Report("template '" + std::string(key) + "' has no factory", error);
        return nullptr;
    }
    // The stack holds every enclosing build, so an indirect cycle (A builds B, B builds A) is
    // caught as well as a direct one.
    if (!key.empty() && std::find(registry.building.begin(), registry.building.end(), key) !=
                            registry.building.end()) {
        Report("template '" + std::string(key) + "' contains itself (" +
                   Chain(registry.building, key) + "); refused",
               error);
        return nullptr;
    }
    // The stack does not yet hold this key. A top-level build sees size 0 and the 16th nested
    // level sees 16, which passes; the 17th sees 17 and is refused.
    if (static_cast<int>(registry.building.size()) > kMaxNesting) {
        Report("template '" + std::string(key) + "' is nested more than " +
                   std::to_string(kMaxNesting) + " levels deep; refused",
               error);
        return nullptr;
    }
    std::unique_ptr<GameObject> root;
    {
        // The key stays on the stack through the factory and the hooks, so a hook that builds its
        // own template again is refused instead of recursing.
        BuildingKey building{std::string(key)};
        try {
            root = factory();
        } catch (...) {
            Report("Exception in template '" + std::string(key) +
                       "' factory: " + DescribeCurrentException(),
                   error);
            return nullptr;
        }
        if (!root) {
            Report("template '" + std::string(key) + "' built nothing", error);
            return nullptr;
        }
        // Looked up after the factory has run, so hooks that the factory itself added for this key
        // apply to this instance.
        if (auto hooks = registry.hooks.find(key); !key.empty() && hooks != registry.hooks.end()) {
            // Iterating a copy keeps the loop valid when a hook calls Extend for the same key; the
            // added hook first runs on the next build.
            const std::vector<PostBuildHook> copy = hooks->second;
            for (const PostBuildHook& hook : copy) {
                try {
                    hook(*root);
                } catch (...) {
                    // Unlike a factory failure, this does not abandon the instance: the remaining
                    // hooks still run, and `error` is left untouched.
                    Log::Error("Exception in template '" + std::string(key) +
                               "' extension: " + DescribeCurrentException());
                }
            }
        }
    }
    return root;
}

GameObject* Templates::Instantiate(std::string_view key, Transform* parent) {
    if (!IsRegistered(key)) {
        Log::Error("Instantiate: no template registered as '" + std::string(key) + "'");
        return nullptr;
    }
    // Checked before Build, so no factory or hook runs for an instance that could not be attached.
    if (parent && !parent->IsAlive()) {
        Log::Error("Instantiate '" + std::string(key) + "': the parent is destroyed");
        return nullptr;
    }
    std::string error;
    std::unique_ptr<GameObject> root = Build(key, &error);
    if (!root) {
        Log::Error("Instantiate: " + error);
        return nullptr;
    }
    return GameObject::Attach(std::move(root), parent);
}

GameObject* Templates::Instantiate(std::string_view key, const TemplateFactory& factory,
                                   Transform* parent) {
    if (parent && !parent->IsAlive()) {
        Log::Error("Instantiate '" + std::string(key) + "': the parent is destroyed");
        return nullptr;
    }
    std::string error;
    std::unique_ptr<GameObject> root = Build(key, factory, &error);
    if (!root) {
        Log::Error("Instantiate: " + error);
        return nullptr;
    }
    return GameObject::Attach(std::move(root), parent);
}

}  // namespace engine
