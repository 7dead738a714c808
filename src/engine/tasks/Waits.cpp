/*
 * Forwards the free wait functions to the scheduler of the world that is current at the moment of
 * the call. The scheduler is looked up on each call, not cached, because it is destroyed with its
 * world.
 */
#include "engine/tasks/Waits.h"

#include <utility>

#include "engine/core/World.h"
#include "engine/tasks/TaskScheduler.h"

namespace engine {

namespace {
TaskScheduler& Scheduler() {
    return World::Current().System<TaskScheduler>();
}
}  // namespace

Task<bool> Delay(Duration d, CancellationToken token, TimeSource source, OnCancel onCancel) {
    return Scheduler().Delay(d, token, source, onCancel);
}

Task<void> NextFrame() {
    return Scheduler().NextFrame();
}

Task<void> Yield() {
    return Scheduler().Yield();
}

Task<void> DelayFrames(int32_t frames) {
    return Scheduler().DelayFrames(frames);
}

Task<void> EndOfFrame() {
    return Scheduler().EndOfFrame();
}

Task<bool> WaitUntil(std::function<bool()> predicate, CancellationToken token, Duration timeout,
                     TimeSource source, OnCancel onCancel) {
    return Scheduler().WaitUntil(std::move(predicate), token, timeout, source, onCancel);
}

// Waits for the negated predicate, so true means the predicate turned false and false means the
// timeout came first or, without OnCancel::Throw, a cancellation.
Task<bool> WaitWhile(std::function<bool()> predicate, CancellationToken token, Duration timeout,
                     TimeSource source, OnCancel onCancel) {
    return Scheduler().WaitUntil([p = std::move(predicate)] { return !p(); }, token, timeout,
                                 source, onCancel);
}

}  // namespace engine
