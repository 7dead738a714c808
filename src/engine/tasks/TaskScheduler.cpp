/*
 * Turns delays, frame waits, predicates and cancel timers into records kept in two maps, and
 * completes them as frame phases go by. A wait call makes a record and returns a task sharing its
 * state; OnPhase later has RunDue ask Evaluate about the record and Finish complete it. A token
 * can end a wait sooner through CancelWait. Both ways take the record out of its map before
 * completing it, because completion resumes waiting code inline, and that code may add or cancel
 * waits.
 */
#include "engine/tasks/TaskScheduler.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/events/ExceptionText.h"
#include "engine/tasks/CancellationState.h"
#include "engine/tasks/OperationCanceled.h"

namespace engine {

namespace {
// Real time is read from the clock at the call and at the check, not from the
// frame's sample: a wait started between frames (on return from the
// background, say) must not count the time already spent away.
Duration LiveRealtime() {
    const World& world = World::Current();
    return world.Clocks().Monotonic() - world.StartMonotonic();
}
}  // namespace

namespace {

// Clamps at the limits instead of overflowing. The tests subtract from the limit, so they cannot
// overflow themselves: with a = max - 5 ticks and b = 10, a exceeds max - 10 and the result is
// max.
Duration SaturatingAdd(Duration a, Duration b) {
    if (b > Duration::zero() && a > Duration::max() - b)
        return Duration::max();
    if (b < Duration::zero() && a < Duration::min() - b)
        return Duration::min();
    return a + b;
}

// Without OnCancel::Throw a cancelled wait yields false, the same value as a WaitUntil that timed
// out, so the value alone does not tell the two apart.
template <typename T>
void CompleteCancelled(detail::TaskState<T>& state, OnCancel onCancel) {
    if (onCancel == OnCancel::Throw)
        state.TryCancel();
    else
        state.TrySetResult(false);
}

}  // namespace

// One pending wait; kind decides which fields count. Frame completes voidState, Timed and
// Predicate complete boolState, and CancelTimer has no task state and acts on timerTarget.
struct TaskScheduler::Wait {
    enum class Kind { Frame, Timed, Predicate, CancelTimer };

    Kind kind = Kind::Frame;
    int64_t dueFrame = 0;    // Frame, Predicate: the first frame it may complete in
    int64_t startFrame = 0;  // Timed, Predicate, CancelTimer: time counts from the next frame
    TimeSource source = TimeSource::Scaled;
    Duration limit{0};
    Duration elapsed{0};
    Duration realtimeAtCall{0};
    std::function<bool()> predicate;
    OnCancel onCancel = OnCancel::Return;
    std::shared_ptr<detail::TaskState<bool>> boolState;
    std::shared_ptr<detail::TaskState<void>> voidState;
    std::weak_ptr<detail::CancellationState> timerTarget;
    uint64_t timerGeneration = 0;
    CancellationTokenRegistration registration;

    // Adds this frame's share of time; true once the limit is reached. A
    // limit of Duration::max() never is.
    bool Elapse(const FrameTimes& times) {
        // The frame the wait was made in adds nothing. A 30 ms delay made in frame 10 with 16 ms
        // frames has 16 ms in frame 11 and ends in frame 12 with 32 ms. A zero limit ends in frame
        // 11, not at once.
        if (times.frameCount <= startFrame)
            return false;
        switch (source) {
            case TimeSource::Scaled:
                elapsed = SaturatingAdd(elapsed, times.deltaTime);
                break;
            case TimeSource::Unscaled:
                elapsed = SaturatingAdd(elapsed, times.unscaledDeltaTime);
                break;
            case TimeSource::Realtime:
                elapsed = LiveRealtime() - realtimeAtCall;
                break;
        }
        // The test for max is needed because elapsed can itself saturate at max, which would
        // otherwise end an endless wait.
        return limit != Duration::max() && elapsed >= limit;
    }

    // Nobody can see this wait end any more: no handle to its task and no
    // waiter on it (the awaiting frame was destroyed, say), or a timer whose
    // source is gone or was superseded. Dropped without running its predicate.
    bool Unobservable() const {
        if (kind == Kind::CancelTimer) {
            auto target = timerTarget.lock();
            return !target || target->IsCancelled() || target->IsDisposed() ||
                   target->TimerGeneration() != timerGeneration;
        }
        const detail::TaskStateBase* state =
            boolState ? static_cast<const detail::TaskStateBase*>(boolState.get())
                      : voidState.get();
        // A count of 1 is this record's own reference. Waiters are checked separately because
        // being on the state's waiter list adds no reference to it.
        long uses = boolState ? boolState.use_count() : voidState.use_count();
        return uses == 1 && !state->HasWaiters();
    }
};

// What Evaluate decided: None keeps the record for a later pass, Drop removes it without
// completing anything, and the others end it. Only Fault carries an error.
struct TaskScheduler::Outcome {
    enum class Kind { None, Drop, True, False, Fault };
    Kind kind = Kind::None;
    std::exception_ptr error;
};

TaskScheduler::~TaskScheduler() {
    // Destroying a frame destructs its locals, which may drop tasks and make
    // more garbage; repeat until nothing is left.
    for (;;) {
        m_frames.DestroyAll();
        if (m_waits.empty() && m_endOfFrameWaits.empty())
            break;
        // The records are moved to locals so that code run by their destruction meets empty, valid
        // maps. Whatever it adds is picked up by the next round of the loop.
        WaitMap waits = std::move(m_waits);
        WaitMap endOfFrame = std::move(m_endOfFrameWaits);
        m_waits.clear();
        m_endOfFrameWaits.clear();
    }
}

void TaskScheduler::OnPhase(FramePhase phase) {
    // Recorded before running anything, so a wait made by a continuation of
    // this phase counts the phase as passed.
    m_lastPhase = phase;
    m_lastPhaseFrame = World::Current().Times().frameCount;
    if (phase == FramePhase::Tasks)
        RunDue(m_waits);
    else if (phase == FramePhase::EndOfFrame)
        RunDue(m_endOfFrameWaits);
}

// A phase counts as passed from the moment it starts, since OnPhase records it first. The
// comparison relies on FramePhase values being declared in the order the phases run.
bool TaskScheduler::PassedThisFrame(FramePhase phase) const {
    return m_lastPhaseFrame == World::Current().Times().frameCount && m_lastPhase >= phase;
}

// Ids only go up and the map is sorted by id, which is what makes RunDue visit waits in the order
// they were made.
uint64_t TaskScheduler::Add(WaitMap& waits, std::shared_ptr<Wait> wait) {
    uint64_t id = m_nextId++;
    waits.emplace(id, std::move(wait));
    return id;
}

Task<bool> TaskScheduler::Delay(Duration d, const CancellationToken& token, TimeSource source,
                                OnCancel onCancel) {
    auto state = std::make_shared<detail::TaskState<bool>>();
    if (token.IsCancellationRequested()) {
        CompleteCancelled(*state, onCancel);
        return Task<bool>(state);
    }
    const FrameTimes& times = World::Current().Times();
    auto wait = std::make_shared<Wait>();
    wait->kind = Wait::Kind::Timed;
    wait->startFrame = times.frameCount;
    wait->source = source;
    wait->limit = d;
    wait->realtimeAtCall = LiveRealtime();
    wait->onCancel = onCancel;
    wait->boolState = state;
    // The record enters the map before the token is registered, because CancelWait finds it by id.
    // The callback holds only the id, so it does not keep the record alive and does nothing once
    // the wait has ended.
    uint64_t id = Add(m_waits, wait);
    if (token.CanBeCanceled())
        wait->registration = token.Register([this, id] { CancelWait(id); });
    return Task<bool>(state);
}

Task<void> TaskScheduler::AddFrameWait(WaitMap& waits, int64_t dueFrame) {
    auto state = std::make_shared<detail::TaskState<void>>();
    auto wait = std::make_shared<Wait>();
    wait->kind = Wait::Kind::Frame;
    wait->dueFrame = dueFrame;
    wait->voidState = state;
    Add(waits, std::move(wait));
    return Task<void>(state);
}

Task<void> TaskScheduler::NextFrame() {
    return AddFrameWait(m_waits, World::Current().Times().frameCount + 1);
}

// Called in frame 7 before the tasks phase, this is due in frame 7; called from a continuation of
// that phase, it is due in frame 8. NextFrame gives 8 in both cases.
Task<void> TaskScheduler::Yield() {
    int64_t frame = World::Current().Times().frameCount;
    return AddFrameWait(m_waits, PassedThisFrame(FramePhase::Tasks) ? frame + 1 : frame);
}

// Zero and negative counts are treated as 1, so DelayFrames(0) made in frame 10 is due in frame
// 11, and DelayFrames(3) in frame 13.
Task<void> TaskScheduler::DelayFrames(int32_t frames) {
    return AddFrameWait(m_waits,
                        World::Current().Times().frameCount + std::max<int32_t>(frames, 1));
}

Task<void> TaskScheduler::EndOfFrame() {
    int64_t frame = World::Current().Times().frameCount;
    return AddFrameWait(m_endOfFrameWaits,
                        PassedThisFrame(FramePhase::EndOfFrame) ? frame + 1 : frame);
}

Task<bool> TaskScheduler::WaitUntil(std::function<bool()> predicate, const CancellationToken& token,
                                    Duration timeout, TimeSource source, OnCancel onCancel) {
    auto state = std::make_shared<detail::TaskState<bool>>();
    if (token.IsCancellationRequested()) {
        CompleteCancelled(*state, onCancel);
        return Task<bool>(state);
    }
    // The predicate is tried once before anything is recorded. If it already holds, the task comes
    // back completed whatever the timeout; if it throws, the caller gets a faulted task, not the
    // exception.
    try {
        if (predicate()) {
            state->TrySetResult(true);
            return Task<bool>(state);
        }
    } catch (...) {
        state->TryFault(std::current_exception());
        return Task<bool>(state);
    }
    const FrameTimes& times = World::Current().Times();
    auto wait = std::make_shared<Wait>();
    wait->kind = Wait::Kind::Predicate;
    // The predicate may be tried again in this very frame if the tasks phase is still to come,
    // while the timeout starts counting only in the next frame.
    wait->dueFrame = PassedThisFrame(FramePhase::Tasks) ? times.frameCount + 1 : times.frameCount;
    wait->startFrame = times.frameCount;
    wait->source = source;
    wait->limit = timeout;
    wait->realtimeAtCall = LiveRealtime();
    wait->predicate = std::move(predicate);
    wait->onCancel = onCancel;
    wait->boolState = state;
    uint64_t id = Add(m_waits, wait);
    if (token.CanBeCanceled())
        wait->registration = token.Register([this, id] { CancelWait(id); });
    return Task<bool>(state);
}

// A timer replaced by a newer generation is not removed here. It stays in the map, and in
// PendingWaitCount, until the next tasks phase finds it unobservable and drops it.
void TaskScheduler::AddCancelTimer(std::weak_ptr<detail::CancellationState> target,
                                   uint64_t generation, Duration d, TimeSource source) {
    const FrameTimes& times = World::Current().Times();
    auto wait = std::make_shared<Wait>();
    wait->kind = Wait::Kind::CancelTimer;
    wait->startFrame = times.frameCount;
    wait->source = source;
    wait->limit = d;
    wait->realtimeAtCall = LiveRealtime();
    wait->timerTarget = std::move(target);
    wait->timerGeneration = generation;
    Add(m_waits, std::move(wait));
}

void TaskScheduler::RunDue(WaitMap& waits) {
    const FrameTimes& times = World::Current().Times();
    // Only the waits that exist now; waits made by continuations of this pass
    // are due in a later phase.
    std::vector<uint64_t> ids;
    // Ids are collected rather than iterators, because a continuation may erase any record,
    // including the next one.
    ids.reserve(waits.size());
    for (const auto& entry : waits)
        ids.push_back(entry.first);

    for (uint64_t id : ids) {
        auto it = waits.find(id);
        if (it == waits.end())
            continue;  // cancelled by an earlier continuation
        // This copy keeps the record and its predicate alive if the wait is cancelled while the
        // predicate is running.
        std::shared_ptr<Wait> wait = it->second;
        try {
            Outcome outcome = Evaluate(*wait, times);
            if (outcome.kind == Outcome::Kind::None)
                continue;
            it = waits.find(id);  // a predicate may have cancelled its own wait
            if (it == waits.end())
                continue;
            // Erased and unregistered before Finish, so a continuation that cancels the token
            // cannot reach this wait again.
            waits.erase(it);
            wait->registration.Dispose();
            if (outcome.kind != Outcome::Kind::Drop)
                Finish(*wait, outcome);
        } catch (...) {
            Log::Error("Exception in task resumption: " + ExceptionWhat(std::current_exception()));
        }
    }
}

TaskScheduler::Outcome TaskScheduler::Evaluate(Wait& wait, const FrameTimes& times) {
    using K = Outcome::Kind;
    // Checked first, so a predicate is not run once nobody can see its result; what it captured
    // may be gone by then.
    if (wait.Unobservable())
        return {K::Drop, nullptr};
    switch (wait.kind) {
        case Wait::Kind::Frame:
            return {times.frameCount >= wait.dueFrame ? K::True : K::None, nullptr};
        case Wait::Kind::Timed:
        case Wait::Kind::CancelTimer:
            return {wait.Elapse(times) ? K::True : K::None, nullptr};
        // The predicate is asked before the timeout, so one that turns true in the frame the limit
        // is reached still gives true.
        case Wait::Kind::Predicate:
            if (times.frameCount >= wait.dueFrame) {
                try {
                    if (wait.predicate())
                        return {K::True, nullptr};
                } catch (...) {
                    return {K::Fault, std::current_exception()};
                }
            }
            return {wait.Elapse(times) ? K::False : K::None, nullptr};
    }
    return {K::None, nullptr};
}

void TaskScheduler::Finish(Wait& wait, const Outcome& outcome) {
    switch (wait.kind) {
        case Wait::Kind::Frame:
            wait.voidState->TrySetResult();
            break;
        case Wait::Kind::Timed:
        case Wait::Kind::Predicate:
            if (outcome.kind == Outcome::Kind::Fault)
                wait.boolState->TryFault(outcome.error);
            else
                wait.boolState->TrySetResult(outcome.kind == Outcome::Kind::True);
            break;
        case Wait::Kind::CancelTimer:
            if (auto target = wait.timerTarget.lock())
                target->Cancel();
            break;
    }
}

// Searches only m_waits, since end-of-frame waits take no token. An id that is not found belongs
// to a wait that has already ended, and the call does nothing.
void TaskScheduler::CancelWait(uint64_t id) {
    auto it = m_waits.find(id);
    if (it == m_waits.end())
        return;
    std::shared_ptr<Wait> wait = std::move(it->second);
    m_waits.erase(it);
    wait->registration.Dispose();
    if (wait->boolState)
        CompleteCancelled(*wait->boolState, wait->onCancel);
}

}  // namespace engine
