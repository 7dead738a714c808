/*
 * Drives routines as stacks of coroutine frames, stepping the innermost until it yields a wait,
 * ends or fails. Start records a run and steps it at once; after that, a callback on the awaited
 * task state calls Step again. Every way of ending goes through Finish, except the runner's own
 * destructor. The stepping and stopped flags keep a run from being torn down while one of its
 * frames is executing.
 */
#include "engine/tasks/RoutineRunner.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ExceptionGuard.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/events/ExceptionText.h"
#include "engine/tasks/TaskState.h"
#include "engine/tasks/Waits.h"

namespace engine {

// The map holds the run strongly and wait callbacks hold it weakly. ownerId lets runs be matched
// to a component without going through the Ref. waiterId has meaning only while waiting is set.
struct RoutineRunner::Run {
    uint64_t id = 0;
    int64_t ownerId = 0;
    Ref<Component> owner;
    std::vector<Routine> stack;  // innermost last
    std::shared_ptr<detail::TaskStateBase> waiting;
    uint64_t waiterId = 0;
    bool stepping = false;
    bool stopped = false;
};

RoutineRunner::~RoutineRunner() {
    // Frames go without running: take each run off what it waits for first.
    std::map<uint64_t, std::shared_ptr<Run>> runs = std::move(m_runs);
    m_runs.clear();
    // The wait callbacks capture this runner, so they are removed before it goes away.
    for (auto& entry : runs) {
        Run& run = *entry.second;
        if (run.waiting)
            run.waiting->RemoveWaiter(run.waiterId);
        run.waiting.reset();
        while (!run.stack.empty())
            run.stack.pop_back();
    }
}

RoutineHandle RoutineRunner::Start(Component& owner, Routine routine) {
    if (!routine.IsValid())
        return {};
    if (!owner.IsAlive() || !owner.GameObject().ActiveInHierarchy()) {
        const std::string where = owner.IsAlive() ? "'" + owner.GameObject().Path() + "'"
                                                  : std::string("a destroyed object");
        Log::Error("StartRoutine on " + where +
                   ": the object is not active in the hierarchy; the routine does not run");
        return {};
    }
    auto run = std::make_shared<Run>();
    run->id = m_nextId++;
    run->ownerId = owner.InstanceId();
    run->owner = Ref<Component>(&owner);
    run->stack.push_back(std::move(routine));
    // Recorded before the first step, so the routine can already be found and stopped by code that
    // step runs.
    m_runs.emplace(run->id, run);
    Step(run);
    return RoutineHandle{run->id};
}

// Loops until the run has to wait or is over. If A yields B, the stack goes from [A] to [A, B] and
// B runs at once; when B is done it is popped and A resumes in the same call.
void RoutineRunner::Step(const std::shared_ptr<Run>& run) {
    run->stepping = true;
    while (!run->stopped && !run->stack.empty()) {
        Routine& top = run->stack.back();
        top.Resume();
        Routine::promise_type& promise = top.Promise();
        // Checked before the stopped flag, so a routine that was stopped and then threw in the
        // same step is still reported. A nested routine's exception ends the whole stack; it is
        // not rethrown in the parent.
        if (std::exception_ptr error = promise.Error()) {
            Component* owner = run->owner.Get();
            if (detail::IsCancellation(error)) {
                Log::Debug("Routine ended by a cancellation: " + ExceptionWhat(error));
            } else if (owner) {
                ExceptionGuard::ReportComponent(*owner, "Routine", error);
            } else {
                ExceptionGuard::Report("Routine", "Step", nullptr, error);
            }
            run->stopped = true;
            break;
        }
        if (run->stopped)
            break;
        if (top.Done()) {
            run->stack.pop_back();  // the parent, if any, goes on at once
            continue;
        }
        if (promise.HasNested()) {
            // Moved to a local first; the push may reallocate the stack, after which top must not
            // be used.
            Routine nested = promise.TakeNested();
            run->stack.push_back(std::move(nested));  // its first step runs now
            continue;
        }
        std::shared_ptr<detail::TaskStateBase> wait = promise.TakeWait();
        // A wait that is already over still takes the routine to the next
        // tasks phase, so a loop on a predicate that stays true runs once per
        // frame instead of hanging this one.
        if (!wait || wait->Completed())
            wait = Yield().State();
        run->waiting = wait;
        std::weak_ptr<Run> weak = run;
        run->waiterId = wait->AddCallback([this, weak](detail::TaskStateBase&) {
            auto self = weak.lock();
            if (!self || self->stopped)
                return;
            // The callback has fired, so the wait is forgotten and Finish will not try to remove
            // it.
            self->waiting.reset();
            self->waiterId = 0;
            Step(self);
        });
        break;
    }
    run->stepping = false;
    if (run->stopped || run->stack.empty())
        Finish(run);
}

// Harmless on a run that is already finished: the erase finds nothing, and the wait and stack are
// empty. Callers must hold their own reference, because the erase drops the map's.
void RoutineRunner::Finish(const std::shared_ptr<Run>& run) {
    m_runs.erase(run->id);
    if (run->waiting)
        run->waiting->RemoveWaiter(run->waiterId);
    run->waiting.reset();
    run->waiterId = 0;
    // Innermost first: a nested routine never outlives the one waiting on it.
    std::vector<Routine> stack = std::move(run->stack);
    run->stack.clear();
    while (!stack.empty())
        stack.pop_back();
}

void RoutineRunner::StopRun(const std::shared_ptr<Run>& run) {
    run->stopped = true;
    // A stepping run has a frame executing right now, which must not be destroyed; Step sees the
    // flag when that frame yields and finishes the run.
    if (!run->stepping)
        Finish(run);
}

void RoutineRunner::Stop(const Component& owner, RoutineHandle handle) {
    auto it = m_runs.find(handle.id);
    if (it == m_runs.end() || it->second->ownerId != owner.InstanceId())
        return;
    // A copy, not a reference into the map, so the run survives its own erase in Finish.
    std::shared_ptr<Run> run = it->second;
    StopRun(run);
}

void RoutineRunner::StopAll(const Component& owner) {
    // Collected first, because stopping a run erases it from m_runs and would invalidate the
    // iteration.
    std::vector<std::shared_ptr<Run>> runs;
    for (const auto& entry : m_runs) {
        if (entry.second->ownerId == owner.InstanceId())
            runs.push_back(entry.second);
    }
    for (const auto& run : runs)
        StopRun(run);
}

bool RoutineRunner::IsRunning(RoutineHandle handle) const {
    return m_runs.count(handle.id) != 0;
}

void RoutineRunner::OnDestroying(Object& object) {
    // Runs belong to components, so any other kind of object has none to stop here.
    if (auto* component = dynamic_cast<Component*>(&object))
        StopAll(*component);
}

void RoutineRunner::OnDeactivated(GameObject& object) {
    for (std::size_t i = 0; i < object.ComponentCount(); ++i)
        StopAll(object.ComponentAt(i));
}

}  // namespace engine
