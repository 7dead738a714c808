#pragma once

#include <chrono>
#include <cstdint>

#include "engine/core/Duration.h"

namespace engine {

// Wall-clock reads of the current world's ClockSource.
//
// Local times are on the same scale as UTC ones, shifted by the local offset:
// format them as if they were UTC (gmtime) to get the local date and time.
class Clock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    static TimePoint NowUtc();
    static TimePoint NowLocal();
    // The local time sampled once in this frame's begin phase, so that every
    // line written in one frame shows the same time. Before the first frame,
    // the time the world was made.
    static TimePoint FrameLocalNow();
    static int64_t UnixSeconds();
    static int64_t UnixMillis();
    // Monotonic time: use it to measure time spent in the background.
    static Duration Monotonic();
};

}  // namespace engine
