#pragma once

#include <string>
#include <string_view>

#include "engine/core/Duration.h"

// Durations as the timers of every screen show them: clock forms ("01:30",
// "53:07:00") and words, full ("2 Days", "59 Minutes", "< 1 Minute") or short
// ("2d 5h", "59m", "< 1m"). The unit words are fixed English texts, not
// translation keys. Pure, thread-safe, never throw.
//
// The word forms keep their long-standing quirks, which players know:
// exactly one day reads "24 Hours", 90 s reads "1 Minutes", one minute reads
// " 1 Minute" with a leading blank. A negative duration reads "< 1 Minute" /
// "< 1m" in words and as the clock text of its magnitude after one '-'.
class QuarloTimeSpanFormattingExtensions {
public:
    QuarloTimeSpanFormattingExtensions() = delete;

    static constexpr std::string_view FORMAT_NO_DAYS = "{0:D2}:{1:D2}:{2:D2}";
    static constexpr std::string_view FORMAT_NO_HOURS = "{0:D2}:{1:D2}";
    static constexpr std::string_view FORMAT_ABBREVIATED_DOUBLE = "{0:D1}{1} {2:D1}{3}";
    static constexpr std::string_view FORMAT_ABBREVIATED_SINGLE = "{0:D1}{1}";
    static constexpr std::string_view DAYS = " Days";
    static constexpr std::string_view DAYS_ABRV = "d";
    static constexpr std::string_view HOURS = " Hours";
    static constexpr std::string_view HOURS_ABRV = "h";
    static constexpr std::string_view MINUTES = " Minutes";
    static constexpr std::string_view MINUTES_ABRV = "m";
    static constexpr std::string_view ONE_MINUTE = " 1 Minute";
    static constexpr std::string_view UNDER_MINUTE = "< 1 Minute";
    static constexpr std::string_view UNDER_MINUTE_ABRV = "< 1m";

    // Minutes and seconds under one hour ("59:59"), otherwise total hours,
    // minutes and seconds ("24:30:00"; hours may exceed 24).
    static std::string FormatWithoutDays(engine::Duration t);

    // Whole days above one day ("1 Days"), else whole hours from one hour
    // ("24 Hours", "1 Hours"), else whole minutes ("60 Minutes",
    // "1 Minutes"), exactly one minute " 1 Minute", shorter "< 1 Minute".
    static std::string FormatFull(engine::Duration t);

    // At most two units: "2d 5h", "1d", "23h", "59m", "1m", "< 1m".
    static std::string FormatAbbreviated(engine::Duration t);

    // Picks one of the seven texts by the size of t (first match wins; TD, TH,
    // TM total days, hours, minutes as fractions, H and M the hour and minute
    // components):
    //   applyNoFormatOnLastOnly and TD > 1 -> daysFormat;
    //   H >= 1 and TD >= 1 -> daysFormat; H = 0 and TD >= 1 -> daysNoHoursFormat;
    //   applyNoFormatOnLastOnly and TH > 1 -> hoursFormat;
    //   TH >= 1 and M > 0 -> hoursFormat; M = 0 and TH >= 1 -> hoursNoMinutesFormat;
    //   TM > 1 -> minutesFormat; M = 1 -> oneMinuteFormat; else underMinuteFormat.
    static std::string GetFormatString(
        engine::Duration t, std::string_view daysFormat, std::string_view daysNoHoursFormat,
        std::string_view hoursFormat, std::string_view hoursNoMinutesFormat,
        std::string_view minutesFormat, std::string_view oneMinuteFormat,
        std::string_view underMinuteFormat, bool applyNoFormatOnLastOnly);
};
