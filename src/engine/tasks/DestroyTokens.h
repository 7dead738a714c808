#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/WorldSystem.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/CancellationTokenSource.h"

namespace engine {

class Component;
class GameObject;

// A token that is cancelled when the object goes through the destroy phase
// (for a component: itself or its object), after the owned tasks and
// routines of the destroyed subtree were stopped. It exists while the object
// is alive, so it can be linked with other tokens. For an object already
// destroyed the token is already cancelled. Needs a current World.
CancellationToken DestroyToken(Component& component);
CancellationToken DestroyToken(GameObject& object);

// The per-world sources behind DestroyToken, one per object that asked,
// keyed by instance id. A world torn down drops them without cancelling.
class DestroyTokens : public WorldSystem {
public:
    DestroyTokens() = default;
    DestroyTokens(const DestroyTokens&) = delete;
    DestroyTokens& operator=(const DestroyTokens&) = delete;

    CancellationToken TokenFor(Object& object);

    void OnDestroying(Object& object) override;
    void AfterDestroying() override;

private:
    std::unordered_map<int64_t, CancellationTokenSource> m_sources;
    std::vector<CancellationTokenSource> m_toCancel;
};

}  // namespace engine
