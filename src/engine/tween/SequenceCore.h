#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Duration.h"
#include "engine/tween/TweenCore.h"

namespace engine::detail {

// The timeline of a Sequence: nested tweens and callbacks placed at times.
// The sequence owns its nested tweens. Its own progress (after its ease) is
// a position on the timeline, clamped to 0..length; each nested tween is
// moved to that position (capturing its start value when the position first
// reaches it) and each callback runs once, when the position passes its
// time. Items are visited in time order, equal times in the order they were
// added. A looping sequence replays its items: Restart (and Incremental,
// which a timeline cannot add up) puts them back to their start values,
// Yoyo moves them backwards through their values (callbacks run on the
// forward loops only).
class SequenceCore final : public TweenCore {
public:
    SequenceCore();

    // False (nothing added) once the sequence has begun.
    bool CanEdit() const { return GetState() == State::Waiting; }
    void InsertTween(Duration at, std::shared_ptr<TweenCore> tween);
    void InsertCallback(Duration at, std::function<void()> callback);
    // Shifts every item later by d.
    void Prepend(Duration d);
    // Extends the timeline to at least `length`.
    void ExtendTo(Duration length);
    Duration Length() const { return duration; }
    // The start of the tween most recently appended or inserted (Join).
    Duration LastTweenStart() const { return m_lastTweenStart; }

    void KillNestedOf(const Object& object) override;

private:
    struct Item {
        Duration at{0};
        std::shared_ptr<TweenCore> tween;  // or else a callback
        std::function<void()> callback;
        bool fired = false;
    };

    void CaptureStart() override;
    void ApplyProgress(float t, float eased) override;
    void ApplyEnd() override;
    void OnKilled() override;
    void OnLoopsPassed(int64_t count) override;
    void MoveTo(Duration position);

    std::vector<Item> m_items;
    Duration m_lastTweenStart{0};
};

}  // namespace engine::detail
