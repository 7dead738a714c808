#pragma once

#include <chrono>
#include <cstdint>
#include <ratio>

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

// Saturates: NaN is zero, and anything beyond the 64-bit range (infinity
// included) is Duration::max() or min(), so "wait forever" never overflows.
inline constexpr Duration Seconds(double s) {
    if (s != s)
        return Duration::zero();
    constexpr double limit = 9.2e9;  // just below 2^63 ns, in seconds
    if (s >= limit)
        return Duration::max();
    if (s <= -limit)
        return Duration::min();
    return std::chrono::duration_cast<Duration>(std::chrono::duration<double>(s));
}
// A whole count of a coarser unit (minutes, seconds) as a Duration, held at
// Duration::max() or min() where the count has no nanosecond value (about
// 292 years), so that server quantities cannot overflow.
template <typename Rep, typename Period>
constexpr Duration SaturatedDuration(std::chrono::duration<Rep, Period> d) {
    static_assert(std::ratio_greater_equal_v<Period, Duration::period>,
                  "only units of a nanosecond or coarser");
    using Ratio = std::ratio_divide<Period, Duration::period>;
    static_assert(Ratio::den == 1, "a whole number of nanoseconds per unit");
    constexpr int64_t perUnit = Ratio::num;
    const int64_t count = static_cast<int64_t>(d.count());
    if (count > Duration::max().count() / perUnit)
        return Duration::max();
    if (count < Duration::min().count() / perUnit)
        return Duration::min();
    return Duration(count * perUnit);
}
inline constexpr Duration Milliseconds(int64_t ms) {
    return std::chrono::milliseconds(ms);
}
inline constexpr double ToSeconds(Duration d) {
    return std::chrono::duration<double>(d).count();
}

}  // namespace engine
