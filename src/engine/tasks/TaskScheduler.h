#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "engine/core/Duration.h"
#include "engine/core/WorldSystem.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/OnCancel.h"
#include "engine/tasks/PromiseBase.h"
#include "engine/tasks/Task.h"

namespace engine {

struct FrameTimes;

namespace detail {
class CancellationState;
}

// The per-world runner of every frame-bound wait: delays, frame waits,
// wait-until predicates and CancelAfter timers. Reached through
// World::Current().System<TaskScheduler>(); game code uses the free functions
// of Waits.h instead of calling it directly.
//
// In the tasks phase it completes what is due, in the order the waits were
// made; the awaiting coroutines resume inline. EndOfFrame waits complete in
// the end-of-frame phase. Work scheduled in a phase for a phase that has
// already passed in this frame runs in the next frame. Each completion is
// guarded: an exception escaping it is logged at Error and the others go on.
//
// It also keeps the registry of the world's live task frames. When the world
// (and so the scheduler) is destroyed, suspended frames are destroyed without
// being resumed, and pending waits are dropped; their tasks stay pending.
class TaskScheduler : public WorldSystem {
public:
    TaskScheduler() = default;
    ~TaskScheduler() override;
    TaskScheduler(const TaskScheduler&) = delete;
    TaskScheduler& operator=(const TaskScheduler&) = delete;

    void OnPhase(FramePhase phase) override;

    // See Waits.h for the meaning of each wait.
    Task<bool> Delay(Duration d, const CancellationToken& token, TimeSource source,
                     OnCancel onCancel);
    Task<void> NextFrame();
    Task<void> Yield();
    Task<void> DelayFrames(int32_t frames);
    Task<void> EndOfFrame();
    Task<bool> WaitUntil(std::function<bool()> predicate, const CancellationToken& token,
                         Duration timeout, TimeSource source, OnCancel onCancel);

    // Cancels target after d (by source) unless its timer generation has
    // moved on meanwhile. Holds target weakly.
    void AddCancelTimer(std::weak_ptr<detail::CancellationState> target, uint64_t generation,
                        Duration d, TimeSource source);

    // Waits not yet completed (timers included), and live task frames.
    std::size_t PendingWaitCount() const { return m_waits.size() + m_endOfFrameWaits.size(); }
    std::size_t LiveFrameCount() const { return m_frames.Count(); }

    // The registry that task frames of this world join when created.
    detail::FrameRegistry& Frames() { return m_frames; }

private:
    struct Wait;
    struct Outcome;
    using WaitMap = std::map<uint64_t, std::shared_ptr<Wait>>;

    uint64_t Add(WaitMap& waits, std::shared_ptr<Wait> wait);
    Task<void> AddFrameWait(WaitMap& waits, int64_t dueFrame);
    bool PassedThisFrame(FramePhase phase) const;
    void RunDue(WaitMap& waits);
    Outcome Evaluate(Wait& wait, const FrameTimes& times);
    void Finish(Wait& wait, const Outcome& outcome);
    void CancelWait(uint64_t id);

    WaitMap m_waits;            // checked in the tasks phase
    WaitMap m_endOfFrameWaits;  // checked in the end-of-frame phase
    uint64_t m_nextId = 1;
    FramePhase m_lastPhase = FramePhase::Render;
    int64_t m_lastPhaseFrame = -1;
    detail::FrameRegistry m_frames;
};

}  // namespace engine
