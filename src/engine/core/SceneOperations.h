#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/WorldSystem.h"

namespace engine {

// The queue behind SceneManager's asynchronous loads and unloads: each
// operation runs in the scenes phase of the first frame after the one it was
// queued in, in queueing order. An operation queued while the queue runs
// waits for the next frame. Engine-internal; use SceneManager.
class SceneOperations : public WorldSystem {
public:
    SceneOperations() = default;
    SceneOperations(const SceneOperations&) = delete;
    SceneOperations& operator=(const SceneOperations&) = delete;

    void Enqueue(std::function<void()> operation);
    std::size_t PendingCount() const { return m_pending.size(); }

    void OnPhase(FramePhase phase) override;

private:
    struct Pending {
        int64_t frame = 0;
        std::function<void()> operation;
    };
    std::vector<Pending> m_pending;
};

}  // namespace engine
