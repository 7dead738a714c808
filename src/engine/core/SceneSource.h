#pragma once

#include <functional>
#include <type_traits>

namespace engine {

class Scene;

// Builds a scene's content. Objects the factory creates with no parent become
// roots of the scene being built; no hook runs until the factory returns.
using SceneFactory = std::function<void(Scene& scene)>;

// What SceneManager::Register builds a scene from: for now a code factory.
struct SceneSource {
    SceneFactory factory;

    // Any callable taking Scene& converts, so that a lambda can be passed
    // to SceneManager::Register directly.
    template <typename F>
    requires std::is_invocable_v<F&, Scene&> SceneSource(F f) : factory(std::move(f)) {}
    static SceneSource Code(SceneFactory f) { return SceneSource(std::move(f)); }
};

}  // namespace engine
