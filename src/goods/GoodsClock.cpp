/*
 * Supplies the current local time, expiry times counted from it, and their text form. The other
 * time functions start from Now, so they follow the engine clock whenever a world exists.
 */
#include "goods/GoodsClock.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "engine/core/Clock.h"
#include "engine/core/World.h"

namespace {

// 100 years of 365.25 days.
constexpr std::chrono::seconds HUNDRED_YEARS{3'155'760'000};

}  // namespace

GoodsClock::TimePoint GoodsClock::Now() {
    if (engine::World::HasCurrent())
        return engine::Clock::NowLocal();
    return std::chrono::system_clock::now();
}

GoodsClock::TimePoint GoodsClock::NowPlusSeconds(double seconds) {
    const double limit = static_cast<double>(HUNDRED_YEARS.count());
    // Tested before the clamp, since NaN compares false with both limits and would pass through to
    // the integer conversion.
    if (std::isnan(seconds))
        return Never();
    seconds = std::clamp(seconds, -limit, limit);
    const auto offset = std::chrono::duration_cast<std::chrono::system_clock::duration>(
        std::chrono::duration<double>(seconds));
    return Now() + offset;
}

GoodsClock::TimePoint GoodsClock::Never() {
    return Now() + HUNDRED_YEARS;
}

std::string GoodsClock::Text(TimePoint localTime) {
    // Local times are kept on the UTC scale, so gmtime gives the local fields.
    const std::time_t seconds = std::chrono::system_clock::to_time_t(localTime);
    std::tm fields{};
    if (gmtime_r(&seconds, &fields) == nullptr)
        return {};
    // The text takes 19 characters for a four-digit year; if it did not fit, strftime would return
    // 0 and the result would be empty.
    char buffer[32];
    const std::size_t n = std::strftime(buffer, sizeof(buffer), "%Y-%m-%d %H:%M:%S", &fields);
    return std::string(buffer, n);
}
