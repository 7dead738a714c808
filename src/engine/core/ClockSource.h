#pragma once

#include <chrono>

#include "engine/core/Duration.h"

namespace engine {

// Where a world's clocks come from: the monotonic clock (real time, which
// keeps running in the background) and the wall clock with the local offset.
// The app uses SystemClock; tests use ManualClock so that real time moves only
// when the test says so.
class ClockSource {
public:
    virtual ~ClockSource() = default;

    // Monotonic time since an arbitrary origin; never goes back.
    virtual Duration Monotonic() const = 0;
    // The wall clock, UTC.
    virtual std::chrono::system_clock::time_point NowUtc() const = 0;
    // Local time minus UTC at `utc` (daylight saving included).
    virtual std::chrono::seconds UtcOffset(std::chrono::system_clock::time_point utc) const = 0;
};

}  // namespace engine
