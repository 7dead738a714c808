#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Duration.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/CancellationTokenRegistration.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

namespace engine {

class GameObject;

namespace detail {

// The shared state and timing of one tween or sequence. Tween handles and
// the TweenManager (or a parent sequence) hold it by shared_ptr; subclasses
// say how the animated value is read, written and interpolated.
//
// Timing of a root tween, phase by phase (Advance): the phase that first
// sees it counts no time; after that each phase adds its delta to the delay
// until the delay has passed. The phase where it has, the tween begins: it
// captures its start value, runs OnStart and applies ease(0). From the next
// phase on it adds each delta and completes (exact end value, OnComplete,
// OnKill) at the first phase where the elapsed time reaches the duration.
// A nested tween is moved by its sequence instead (SeekNested).
//
// With loops, the duration is that of one loop: each loop's end writes its
// end value and runs OnStepComplete, then the next loop starts as the loop
// type says; only the last loop's end completes the tween (never, with -1).
class TweenCore : public std::enable_shared_from_this<TweenCore> {
public:
    enum class State { Waiting, Running, Completed, Killed };

    TweenCore() = default;
    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    // --- options (set before the tween begins) ---------------------------
    Ease ease = Ease::OutQuad;
    std::optional<AnimationCurve> curve;  // replaces ease when set
    bool easeSet = false;
    Duration delay{0};
    Duration duration{0};
    TimeSource timeSource = TimeSource::Scaled;
    bool relative = false;
    std::string id;
    std::function<void()> onStart, onUpdate, onComplete, onKill, onStepComplete;
    // Number of loops, -1 for endless; never 0.
    int loops = 1;
    LoopType loopType = LoopType::Restart;

    // The target for kill-by-target and for dying with its object: the
    // object itself, and for a transform also its game object (transforms
    // are destroyed with it and not announced on their own).
    void SetTarget(const Object* target);
    bool MatchesTarget(const Object& object) const {
        return m_targetKey && (m_targetKey == &object || m_targetOwner == &object);
    }
    bool HasTarget() const { return m_targetKey != nullptr; }

    // --- state -------------------------------------------------------------
    State GetState() const { return m_state; }
    bool IsActive() const { return m_state == State::Waiting || m_state == State::Running; }
    bool HasBegun() const { return m_state != State::Waiting; }
    bool Seen() const { return m_seen; }
    // Elapsed time over duration in 0..1 (delay excluded); 1 once completed.
    float ElapsedPercentage() const;
    TweenCore* Parent() const { return m_parent; }
    void SetParent(TweenCore* parent) { m_parent = parent; }
    // The outermost sequence holding this tween (itself when not nested).
    TweenCore& Root();
    // Delay plus all its loops (an endless tween counts one loop): the room
    // the tween takes in a sequence.
    Duration Span() const;
    bool Endless() const { return loops < 0; }

    // One tween phase of a root tween, with that phase's delta of its time
    // source.
    void Advance(Duration delta);
    // Moves a nested tween to `position` from the start of its slot in the
    // sequence (its delay included).
    void SeekNested(Duration position);
    // A nested tween that a looping sequence replays: back to its first
    // loop, keeping the start value it took. Nothing on a killed one.
    void RewindNested();

    // The public Kill: on a nested tween it acts on the outermost sequence.
    void Kill(bool complete);
    // Ends this tween: complete sets the end value and runs OnComplete; both
    // ways run OnKill and resolve Completion. Nothing once ended.
    void End(bool complete);
    // Kills (OnKill only) the tweens nested anywhere below this one whose
    // target is `object`; false for a plain tween.
    virtual void KillNestedOf(const Object&) {}

    // True when completed, false when killed; a token that is cancelled
    // kills the tween.
    Task<bool> Completion(const CancellationToken& token);

protected:
    // Reads the start value (and a relative end); called when the tween
    // begins, or at Kill(true) of a tween that had not begun.
    virtual void CaptureStart() = 0;
    // Writes the value at linear progress t (eased: the eased progress).
    virtual void ApplyProgress(float t, float eased) = 0;
    // Writes the exact end value.
    virtual void ApplyEnd() = 0;
    // The next loop begins after `count` more loops ended: an Incremental
    // tween moves its start and end on by that many steps; a sequence
    // replays its items.
    virtual void OnLoopsPassed(int64_t /*count*/) {}
    // A sequence ends its nested tweens when it is killed.
    virtual void OnKilled() {}
    // The object shown in error lines, or nullptr.
    const GameObject* ErrorObject() const;

    float Eased(float t) const;
    // Time into the current loop.
    Duration Elapsed() const { return m_loopElapsed; }
    // True in the loops of a Yoyo tween that play backwards.
    bool PlayingBackward() const { return loopType == LoopType::Yoyo && m_completedLoops % 2 == 1; }
    int64_t CompletedLoops() const { return m_completedLoops; }
    // Runs a user callback inside the exception guard.
    void RunCallback(const std::function<void()>& callback, const char* hook) const;

private:
    void Begin();
    void ApplyAt(Duration elapsed);
    // Ends the loops that `loopIndex` has passed; false when that ended the
    // tween (or a callback did).
    bool PassLoops(int64_t loopIndex);
    // Writes the value the tween ends on: its end, or its start when the
    // last loop of a Yoyo plays backwards.
    void ApplyFinal();
    bool TargetGone() const;
    // Runs fn, which reads or writes the animated value; when it throws, the
    // error is logged and the tween is killed. Returns false then.
    template <typename Fn>
    bool Guarded(const char* hook, Fn&& fn);
    void Resolve(bool completed);

    State m_state = State::Waiting;
    bool m_seen = false;
    Duration m_delayElapsed{0};
    Duration m_elapsed{0};  // since it began, over all loops
    Duration m_loopElapsed{0};
    int64_t m_completedLoops = 0;
    TweenCore* m_parent = nullptr;
    const Object* m_targetKey = nullptr;
    const Object* m_targetOwner = nullptr;
    std::shared_ptr<LifeState> m_targetLife;
    std::optional<TaskCompletionSource<bool>> m_completion;
    std::vector<CancellationTokenRegistration> m_cancelRegistrations;
};

}  // namespace detail
}  // namespace engine
