/*
 * Keeps weak references to pending tasks under their owner's instance id and stops them in two
 * passes when that owner is destroyed. OnDestroying ends the coroutine frames, and AfterDestroying
 * then cancels the collected states, which may resume their awaiters. The weak references mean
 * that being adopted does not keep a task alive.
 */
#include "engine/tasks/OwnedTasks.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/tasks/PromiseBase.h"

namespace engine {

void OwnedTasks::Adopt(Component& owner, std::shared_ptr<detail::TaskStateBase> state) {
    if (!state || state->Completed())
        return;
    // The owner's destroy phase may already be over, so nothing would stop this task later; it is
    // ended here, cancellation included.
    if (!owner.IsAlive()) {
        Stop(*state, true);
        return;
    }
    auto& tasks = m_byOwner[owner.InstanceId()];
    // Finished tasks leave lazily, so a long-lived owner does not pile up.
    std::erase_if(tasks, [](const std::weak_ptr<detail::TaskStateBase>& weak) {
        auto s = weak.lock();
        return !s || s->Completed();
    });
    tasks.push_back(std::move(state));
}

std::size_t OwnedTasks::PendingCount(const Component& owner) const {
    auto it = m_byOwner.find(owner.InstanceId());
    if (it == m_byOwner.end())
        return 0;
    return static_cast<std::size_t>(
        std::count_if(it->second.begin(), it->second.end(), [](const auto& weak) {
            auto s = weak.lock();
            return s && !s->Completed();
        }));
}

void OwnedTasks::OnDestroying(Object& object) {
    auto it = m_byOwner.find(object.InstanceId());
    if (it == m_byOwner.end())
        return;
    // The list leaves the map before any frame is destroyed, because destructors of a frame's
    // locals may adopt or destroy again and change the map.
    std::vector<std::weak_ptr<detail::TaskStateBase>> tasks = std::move(it->second);
    m_byOwner.erase(it);
    const bool cancel = !World::Current().IsTearingDown();
    for (const auto& weak : tasks) {
        // The lock also keeps the state alive through Stop, since the frame being destroyed may
        // hold the last other reference.
        if (auto state = weak.lock()) {
            Stop(*state, false);
            if (cancel)
                m_toCancel.push_back(std::move(state));
        }
    }
}

void OwnedTasks::AfterDestroying() {
    // Every frame of the subtree went before any awaiter hears of a
    // cancellation, so no continuation can reach a body about to be stopped.
    std::vector<std::shared_ptr<detail::TaskStateBase>> toCancel = std::move(m_toCancel);
    // Cancelling can resume code that destroys more objects and refills this member, so the loop
    // walks a local list.
    m_toCancel.clear();
    for (const auto& state : toCancel)
        state->TryCancel();
}

void OwnedTasks::Stop(detail::TaskStateBase& state, bool cancel) {
    if (detail::PromiseBase* frame = state.Frame()) {
        if (frame->IsSuspendedOnWait())
            frame->DestroySuspended();
        else
            frame->MarkAbandoned();
    }
    if (cancel)
        state.TryCancel();
}

namespace detail {
void AdoptOwnedTask(Component& owner, std::shared_ptr<TaskStateBase> state) {
    World::Current().System<OwnedTasks>().Adopt(owner, std::move(state));
}
}  // namespace detail

}  // namespace engine
