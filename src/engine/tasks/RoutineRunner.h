#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/WorldSystem.h"
#include "engine/tasks/Routine.h"
#include "engine/tasks/RoutineHandle.h"

namespace engine {

class Component;

// The per-world runner of frame routines (Component::StartRoutine). Each
// started routine is a stack: the routine itself and the nested routines it
// is waiting on, innermost last. A step runs inline when what it waits for
// completes (the scheduler's tasks phase, for the frame and time waits), in a
// guard: an exception ends that routine with one Error line (Debug for an
// OperationCanceled) and the others go on.
//
// Routines of a component stop when its object stops being active in the
// hierarchy (OnDeactivated) and when it is destroyed; not when the component
// is disabled. Stopping destroys every frame of the stack, innermost first;
// a routine stopped while its own step runs ends when that step yields.
// Game code uses the Component members; this class is their engine side.
class RoutineRunner : public WorldSystem {
public:
    RoutineRunner() = default;
    ~RoutineRunner() override;
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;

    // Runs the first step at once. On an owner not active in the hierarchy
    // (or already destroyed) an Error line is written, the routine is
    // dropped unrun, and the handle is invalid. The handle stays valid when
    // the routine ends in its first step.
    RoutineHandle Start(Component& owner, Routine routine);
    // Stops the routine if it is one of owner's and still runs.
    void Stop(const Component& owner, RoutineHandle handle);
    void StopAll(const Component& owner);
    bool IsRunning(RoutineHandle handle) const;
    std::size_t RunningCount() const { return m_runs.size(); }

    void OnDestroying(Object& object) override;
    void OnDeactivated(GameObject& object) override;

private:
    struct Run;

    void Step(const std::shared_ptr<Run>& run);
    void Finish(const std::shared_ptr<Run>& run);
    void StopRun(const std::shared_ptr<Run>& run);

    std::map<uint64_t, std::shared_ptr<Run>> m_runs;
    uint64_t m_nextId = 1;
};

}  // namespace engine
