#include "engine/core/Templates.h"

#include <map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/events/ExceptionText.h"

namespace engine {

namespace {

struct Registry {
    std::map<std::string, TemplateFactory, std::less<>> factories;
    std::map<std::string, std::vector<PostBuildHook>, std::less<>> hooks;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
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

void Templates::Extend(std::string key, PostBuildHook hook) {
    if (!hook)
        return;
    TheRegistry().hooks[std::move(key)].push_back(std::move(hook));
}

bool Templates::IsRegistered(std::string_view key) {
    return TheRegistry().factories.count(key) > 0;
}

GameObject* Templates::Instantiate(std::string_view key, Transform* parent) {
    Registry& registry = TheRegistry();
    auto found = registry.factories.find(key);
    if (found == registry.factories.end()) {
        Log::Error("Instantiate: no template registered as '" + std::string(key) + "'");
        return nullptr;
    }
    if (parent && !parent->IsAlive()) {
        Log::Error("Instantiate '" + std::string(key) + "': the parent is destroyed");
        return nullptr;
    }
    // Copies: a factory or hook may register templates and move the maps.
    const TemplateFactory factory = found->second;
    std::unique_ptr<GameObject> root;
    try {
        root = factory();
    } catch (...) {
        Log::Error("Exception in template '" + std::string(key) +
                   "' factory: " + DescribeCurrentException());
        return nullptr;
    }
    if (!root) {
        Log::Error("Instantiate: template '" + std::string(key) + "' built nothing");
        return nullptr;
    }
    if (auto hooks = registry.hooks.find(key); hooks != registry.hooks.end()) {
        const std::vector<PostBuildHook> copy = hooks->second;
        for (const PostBuildHook& hook : copy) {
            try {
                hook(*root);
            } catch (...) {
                Log::Error("Exception in template '" + std::string(key) +
                           "' extension: " + DescribeCurrentException());
            }
        }
    }
    return GameObject::Attach(std::move(root), parent);
}

}  // namespace engine
