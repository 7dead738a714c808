#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>

#include "cardgame/players/TimerModel.h"
#include "engine/core/Component.h"

// The table scene's countdowns (turn timers of the seats, the match timer,
// bid timers, the hint timer), each with an id and an origin, advanced once
// per frame by the frame time. Timers are requested first and started
// separately; only started timers are counted.
//
// Each frame walks the timers in request order. At most one timer leaves per
// frame, finished or stopped, and the timers after it wait for the next
// frame. A finished timer is removed before its OnDone runs, so a done
// callback may request new timers. A callback that throws is logged as
// "Exception when invoking Action. Exception: ..." and ends that frame's
// walk; it never escapes the frame hook. Requesting or stopping timers from
// an interval callback is not supported.
//
// The walk itself allocates nothing. Main thread only.
class TimerService : public engine::Component {
public:
    // A new, not yet started timer of time seconds; ids count from 1.
    int32_t RequestTimer(int32_t time, std::string origin, std::function<void(float)> onInterval,
                         std::function<void()> onDone);
    // The same for a timer resumed part-way, with remainingTime seconds left.
    int32_t RequestTimer(int32_t time, std::string origin, std::function<void(float)> onInterval,
                         std::function<void()> onDone, int32_t remainingTime);

    // Each ignores an unknown id.
    void StartTimer(int32_t id);
    // The timer leaves in a later frame's walk, without OnDone; one that was
    // never started stays until the scene ends.
    void StopTimer(int32_t id);
    void PauseTimer(int32_t id, bool shouldPause);

    // Stops every timer whose origin equals origin exactly (case-sensitive).
    void DestroyAllTimersOfOrigin(const std::string& origin);
    void DestroyAllTimers();

    // The timer of id, or null.
    const TimerModel* FindTimer(int32_t id) const;
    std::size_t TimerCount() const { return _timerIdToTimerModel.size(); }

protected:
    void Update() override;

private:
    TimerModel* Find(int32_t id);
    int32_t Add(TimerModel timer);

    // In request order. A deque keeps the timers in place when a callback
    // requests another during the walk.
    std::deque<TimerModel> _timerIdToTimerModel;
    int32_t _lastId = 0;
};
