/*
 * Gives each living object one cancellation source, created on demand and keyed by instance id.
 * OnDestroying moves it to a queue, and AfterDestroying cancels what is queued.
 */
#include "engine/tasks/DestroyTokens.h"

#include <utility>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

CancellationToken DestroyToken(Component& component) {
    return World::Current().System<DestroyTokens>().TokenFor(component);
}

CancellationToken DestroyToken(GameObject& object) {
    return World::Current().System<DestroyTokens>().TokenFor(object);
}

CancellationToken DestroyTokens::TokenFor(Object& object) {
    // A dead object gets a token that is already cancelled, and no map entry is made for it.
    if (!object.IsAlive()) {
        CancellationTokenSource cancelled;
        cancelled.Cancel();
        return cancelled.Token();
    }
    return m_sources[object.InstanceId()].Token();
}

void DestroyTokens::OnDestroying(Object& object) {
    auto it = m_sources.find(object.InstanceId());
    if (it == m_sources.end())
        return;
    CancellationTokenSource source = std::move(it->second);
    m_sources.erase(it);
    if (!World::Current().IsTearingDown())
        m_toCancel.push_back(std::move(source));
}

void DestroyTokens::AfterDestroying() {
    // Callbacks run inside Cancel and may queue more sources; working on a local list keeps this
    // loop's iterators valid.
    std::vector<CancellationTokenSource> toCancel = std::move(m_toCancel);
    m_toCancel.clear();
    for (CancellationTokenSource& source : toCancel)
        source.Cancel();
}

}  // namespace engine
