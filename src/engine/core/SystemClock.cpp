/*
 * Implements ClockSource with the standard clocks and the C library's time zone data.
 */
#include "engine/core/SystemClock.h"

#include <ctime>

namespace engine {

Duration SystemClock::Monotonic() const {
    return std::chrono::duration_cast<Duration>(
        std::chrono::steady_clock::now().time_since_epoch());
}

std::chrono::system_clock::time_point SystemClock::NowUtc() const {
    return std::chrono::system_clock::now();
}

std::chrono::seconds SystemClock::UtcOffset(std::chrono::system_clock::time_point utc) const {
    const std::time_t t = std::chrono::system_clock::to_time_t(utc);
    std::tm local{};
    localtime_r(&t, &local);
    // Seconds east of UTC at that instant, daylight saving included: two hours ahead gives 7200.
    return std::chrono::seconds(local.tm_gmtoff);
}

}  // namespace engine
