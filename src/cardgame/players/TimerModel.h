#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

// One countdown of TimerService: requested, then started, counted down once
// per frame, and removed when its time is up (after OnDone) or when a stop
// was requested (without OnDone). A plain record.
struct TimerModel {
    TimerModel(int32_t id, std::string origin, float totalTime,
               std::function<void(float)> onInterval, std::function<void()> onDone)
        : TimerModel(id, std::move(origin), totalTime, std::move(onInterval), std::move(onDone),
                     totalTime) {}
    TimerModel(int32_t id, std::string origin, float totalTime,
               std::function<void(float)> onInterval, std::function<void()> onDone,
               float remainingTime)
        : ID(id),
          Origin(std::move(origin)),
          TotalTime(totalTime),
          TimeLeft(remainingTime),
          OnInterval(std::move(onInterval)),
          OnDone(std::move(onDone)) {}

    int32_t ID;
    // The kind of owner (a presenter's class name, say), so that all timers
    // of one owner can be ended together.
    std::string Origin;
    // Seconds.
    float TotalTime;
    // Seconds; counts down to 0 or below.
    float TimeLeft;
    // Told TimeLeft / TotalTime on every counted frame; may be empty.
    std::function<void(float)> OnInterval;
    // Told once when the time is up; may be empty.
    std::function<void()> OnDone;
    bool ShouldStartTimer = false;
    // While set the time stands still; OnInterval is still called.
    bool Paused = false;
    bool CancelTimerRequested = false;

    // The fraction OnInterval is told: 0 for a timer of no length.
    float Fraction() const { return TotalTime > 0 ? TimeLeft / TotalTime : 0.0f; }
};
