#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Duration.h"
#include "engine/core/Object.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

namespace engine {

namespace detail {
class TweenCore;
}

// A handle to a running tween (or sequence) made by Tweens. Copies refer to
// the same tween; a handle stays valid after the tween ended (it then reads
// inactive, and its controls do nothing). A default-constructed handle
// refers to nothing and reads inactive.
//
// Options return the handle for chaining and act only before the tween
// begins (they are read when it begins):
//   Tweens::LocalMove(t, {0, 100, 0}, Seconds(0.5)).SetEase(Ease::OutBack).SetDelay(...);
// Callbacks run on the main thread inside the exception guard; one that
// throws is logged and the tween goes on. A getter or setter that throws is
// logged and kills the tween.
//
// Not a component: tweens are owned by the world's TweenManager while they
// run, and by their sequence when nested.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<detail::TweenCore> core) : m_core(std::move(core)) {}

    // OutQuad unless set. A curve maps progress 0..1 to eased progress.
    Tween& SetEase(Ease ease);
    Tween& SetEase(const AnimationCurve& curve);
    // The curve when it has keys; a curve without keys (a field left
    // unauthored) keeps the ease as it is, since it would hold the value at 0.
    Tween& SetEaseWhenKeyed(const AnimationCurve& curve);
    Tween& SetDelay(Duration delay);
    // Plays `loops` times (-1, or any negative count: until killed; 0 reads
    // as 1); the duration is that of one loop. Completion() of an endless
    // tween ends only by a kill.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // The end becomes start + the given value (taken when the tween begins).
    Tween& SetRelative(bool relative = true);
    // Path tweens only (others ignore it): turns the object to look at the
    // point lookAhead (0..1 of the path) ahead of where it is.
    Tween& SetLookAt(float lookAhead);
    // Path tweens only: samples per curved segment of the path (16 unless
    // set; fewer make a coarser curve).
    Tween& SetPathResolution(int samples);
    // Path tweens only: called with each waypoint index reached, 0 for the
    // start (an added start counts as a waypoint), each index once.
    Tween& OnWaypointChange(std::function<void(int)> callback);
    // Path tweens only: the waypoints of the running path, an added start
    // included; 0 for other tweens and before the path began.
    int PathWaypointCount() const;
    // Which clock drives it: Scaled (default), Unscaled or Realtime.
    Tween& SetUpdate(TimeSource source);
    Tween& SetId(std::string id);
    // The object for Tweens::Kill(target); the tween also dies with it.
    Tween& SetTarget(const Object& target);
    Tween& OnStart(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);
    Tween& OnKill(std::function<void()> callback);
    // After each loop, the last one included (before OnComplete).
    Tween& OnStepComplete(std::function<void()> callback);

    // false: stops where it is and runs OnKill only. true: sets the end
    // value, runs OnComplete, then OnKill. On a tween nested in a sequence
    // both act on the outermost sequence.
    void Kill(bool complete = false);
    // Kill(true).
    void Complete();
    // Not yet completed or killed.
    bool IsActive() const;
    // As IsActive (tweens cannot be paused yet).
    bool IsPlaying() const;
    // Elapsed part of the duration (delay excluded), 0..1; 1 once completed.
    float ElapsedPercentage() const;
    // True when the tween completed, false when it was killed (also by its
    // target's destruction). Cancelling token kills the tween; the task then
    // returns false. An ended tween gives a completed task.
    Task<bool> Completion(CancellationToken token = {}) const;

    const std::string& Id() const;
    Duration GetDuration() const;
    bool IsValid() const { return m_core != nullptr; }
    const std::shared_ptr<detail::TweenCore>& Core() const { return m_core; }

protected:
    // True when options may still change (the tween exists and has not begun).
    bool Editable() const;

    std::shared_ptr<detail::TweenCore> m_core;
};

}  // namespace engine
