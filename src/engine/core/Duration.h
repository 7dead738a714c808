#pragma once

#include <chrono>
#include <cstdint>

namespace engine {

// Every engine wait and time-out is 64-bit nanoseconds: weeks-long waits and
// Duration::max() ("no time-out") must work without overflow.
using Duration = std::chrono::nanoseconds;

// Which clock a wait, tween or time-out counts.
enum class TimeSource {
    Scaled,    // game time: frame deltas times the time scale
    Unscaled,  // frame deltas, ignoring the time scale
    Realtime,  // monotonic wall clock; keeps running in the background
};

inline constexpr Duration Seconds(double s) {
    return std::chrono::duration_cast<Duration>(std::chrono::duration<double>(s));
}
inline constexpr Duration Milliseconds(int64_t ms) { return std::chrono::milliseconds(ms); }
inline constexpr double ToSeconds(Duration d) { return std::chrono::duration<double>(d).count(); }

}  // namespace engine
