#pragma once

#include <cstdint>
#include <ctime>
#include <string>

#include "engine/core/Duration.h"

// Unix time and short duration texts. Every count is 64-bit, so nothing
// overflows in 2038. Reads the system's UTC clock; thread-safe, never throws.
class DateUtils {
public:
    DateUtils() = delete;

    // Whole seconds since 1970-01-01 00:00 UTC, truncated toward zero.
    static int64_t UnixTimestamp();

    // Whole milliseconds since 1970-01-01 00:00 UTC; the time stamp of
    // signed REST requests.
    static int64_t JavaTimestamp();

    // Seconds from now until unixTimeStamp; negative when it has passed.
    static int64_t TotalSeconds(int64_t unixTimeStamp);

    // 1970-01-01 00:00:00 UTC plus unixTimestamp seconds as the device's
    // local date and time (tm_year counts from 1900). A time the system
    // cannot convert gives a zeroed tm.
    static std::tm UnixTimestampToDate(int64_t unixTimestamp);

    // "HH:MM:SS" under one day, otherwise "<days>D HH:MM:SS"
    // (30 h -> "1D 06:00:00"). A negative duration is its magnitude after
    // one '-'.
    static std::string TimespanToDate_Short(engine::Duration t);
};
