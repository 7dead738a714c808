#pragma once

#include <chrono>
#include <string>

// The local date and time that goods expiries are counted from: the engine's
// local clock while a world exists (so tests move it by hand), else the
// system clock. Local times share the UTC scale, shifted by the local offset.
class GoodsClock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    GoodsClock() = delete;

    static TimePoint Now();
    // Now plus seconds, cut to 100 years either way so that no time point
    // overflows; not a number gives Never().
    static TimePoint NowPlusSeconds(double seconds);
    // Now plus 100 years.
    static TimePoint Never();
    // "yyyy-MM-dd HH:mm:ss" of a local time.
    static std::string Text(TimePoint localTime);
};
