#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/WorldSystem.h"
#include "engine/tasks/TaskState.h"

namespace engine {

// The per-world record of owned tasks: coroutine bodies started through
// Component::Run (or RunOwned), each tied to the component that started it.
//
// When the owner goes through the destroy phase while a body is suspended,
// the body is never resumed: it is taken off the wait it is suspended on, its
// frame is destroyed there and then (its locals are destructed, no code after
// the await runs), and its task ends as cancelled, so awaiters see
// OperationCanceled and Forget logs at Debug. A body that is running at that
// moment (it destroyed its own owner synchronously) ends at its next await.
// Deactivating the owner does not stop its tasks; only destruction does.
//
// Only the body's own frame is owned. Coroutines the body calls run on their
// own: one that touches the component after an await should be started with
// Run too, or hold the component as a Ref. Main thread only.
class OwnedTasks : public WorldSystem {
public:
    OwnedTasks() = default;
    OwnedTasks(const OwnedTasks&) = delete;
    OwnedTasks& operator=(const OwnedTasks&) = delete;

    // Ties the pending task `state` to `owner`. An owner that is already dead
    // or destroyed stops the task at once.
    void Adopt(Component& owner, std::shared_ptr<detail::TaskStateBase> state);

    // Owned tasks still pending for `owner`.
    std::size_t PendingCount(const Component& owner) const;

    void OnDestroying(Object& object) override;
    void AfterDestroying() override;

    // Ends a task whose owner is gone, as described above: the frame is
    // destroyed without resuming, then the task is cancelled (unless the
    // world is being torn down, when no more game code runs).
    static void Stop(detail::TaskStateBase& state, bool cancel);

private:
    std::unordered_map<int64_t, std::vector<std::weak_ptr<detail::TaskStateBase>>> m_byOwner;
    // Stopped in OnDestroying, cancelled once the whole subtree was stopped.
    std::vector<std::shared_ptr<detail::TaskStateBase>> m_toCancel;
};

namespace detail {
// Component::Run's link to the world's OwnedTasks.
void AdoptOwnedTask(Component& owner, std::shared_ptr<TaskStateBase> state);
}  // namespace detail

// The same as owner.Run(body, args...), for code outside the component.
template <typename Body, typename... Args>
auto RunOwned(Component& owner, Body&& body, Args&&... args) {
    return owner.Run(std::forward<Body>(body), std::forward<Args>(args)...);
}

}  // namespace engine
