/*
 * Operations are stamped with the frame they are queued in, and the scenes phase runs those with
 * an older stamp through ExceptionGuard: one queued in frame 7 runs in frame 8.
 */
#include "engine/core/SceneOperations.h"

#include <utility>

#include "engine/core/ExceptionGuard.h"
#include "engine/core/World.h"

namespace engine {

void SceneOperations::Enqueue(std::function<void()> operation) {
    m_pending.push_back({World::Current().Times().frameCount, std::move(operation)});
}

void SceneOperations::OnPhase(FramePhase phase) {
    if (phase != FramePhase::Scenes || m_pending.empty())
        return;
    const int64_t frame = World::Current().Times().frameCount;
    std::vector<Pending> due;
    std::vector<Pending> later;
    for (Pending& p : m_pending)
        (p.frame < frame ? due : later).push_back(std::move(p));
    // This must come before the loop below, since an operation may call Enqueue and grow
    // m_pending.
    m_pending = std::move(later);
    for (Pending& p : due) {
        ExceptionGuard::Run(typeid(SceneOperations), "Scene operation", [&] { p.operation(); });
        // Operations queued by this one join m_pending for the next frame.
    }
}

}  // namespace engine
