/*
 * Renders a signed duration either as clock text or as unit words. The clock path works on
 * Magnitude, an unsigned size with a separate sign. The word paths build the candidate texts for
 * several units first, then GetFormatString picks one by comparing Span's fractional totals and
 * whole components. Candidates that do not suit the duration are simply dropped, and nothing is
 * kept between calls.
 */
#include "platform/common/QuarloTimeSpanFormattingExtensions.h"

#include <array>
#include <cstdint>

#include "platform/logging/CompositeFormat.h"

namespace {

// The divisions below take t.count() as nanoseconds.
constexpr int64_t kSecond = 1000000000;
constexpr int64_t kMinute = 60 * kSecond;
constexpr int64_t kHour = 60 * kMinute;
constexpr int64_t kDay = 24 * kHour;

// Components and fractional totals of a signed duration; components carry
// the sign of the duration, as the word rules expect.
struct Span {
    explicit Span(engine::Duration t) : ticks(t.count()) {}

    double TotalDays() const { return static_cast<double>(ticks) / kDay; }
    double TotalHours() const { return static_cast<double>(ticks) / kHour; }
    double TotalMinutes() const { return static_cast<double>(ticks) / kMinute; }
    // Division and remainder truncate toward zero: 53 h gives 53 % 24 = 5, while -5 h gives -5 and
    // so fails the >= 1 tests in GetFormatString.
    int64_t Hours() const { return (ticks / kHour) % 24; }
    int64_t Minutes() const { return (ticks / kMinute) % 60; }

    int64_t ticks;
};

// Rounds down, not toward zero: -90 s over kMinute has quotient -1 and a remainder, so the result
// is -2. b must be positive, since the sign test looks at a alone.
int64_t FloorDiv(int64_t a, int64_t b) {
    const int64_t q = a / b;
    return (a % b != 0 && a < 0) ? q - 1 : q;
}

std::string Format(std::string_view format, std::initializer_list<std::string> args) {
    // The formats are our own constants, so they always match their arguments.
    return CompositeFormat::Format(format, std::span(args.begin(), args.size())).value_or("");
}

std::string Text(int64_t n) {
    return std::to_string(n);
}
std::string Text(uint64_t n) {
    return std::to_string(n);
}
std::string Text(std::string_view s) {
    return std::string(s);
}

// A clock text is made from the magnitude; a minus goes in front only when a
// whole second or more is shown, so "-00:00" never appears.
struct Magnitude {
    // Negating after the cast to unsigned also covers the smallest int64_t, whose magnitude 2^63
    // has no signed counterpart.
    explicit Magnitude(engine::Duration t)
        : negative(t.count() < 0),
          ticks(negative ? 0 - static_cast<uint64_t>(t.count())
                         : static_cast<uint64_t>(t.count())) {}

    uint64_t TotalHours() const { return ticks / kHour; }
    uint64_t Days() const { return ticks / kDay; }
    uint64_t Hours() const { return (ticks / kHour) % 24; }
    uint64_t Minutes() const { return (ticks / kMinute) % 60; }
    uint64_t Seconds() const { return (ticks / kSecond) % 60; }
    std::string Sign() const { return negative && ticks >= kSecond ? "-" : ""; }

    // Must stay declared before ticks: members are initialised in declaration order, and the
    // initialiser of ticks reads negative.
    bool negative;
    uint64_t ticks;
};

}  // namespace

std::string QuarloTimeSpanFormattingExtensions::FormatWithoutDays(engine::Duration t) {
    const Magnitude m(t);
    // -90 s has a magnitude under one hour and gives "-" + "01:30"; 3661 s takes the other branch
    // and gives "01:01:01". Fractions of a second are cut off.
    if (m.ticks < static_cast<uint64_t>(kHour)) {
        return m.Sign() + Format(FORMAT_NO_HOURS, {Text(m.Minutes()), Text(m.Seconds())});
    }
    return m.Sign() +
           Format(FORMAT_NO_DAYS, {Text(m.TotalHours()), Text(m.Minutes()), Text(m.Seconds())});
}

std::string QuarloTimeSpanFormattingExtensions::FormatFull(engine::Duration t) {
    const int64_t ticks = t.count();
    const std::string d = Text(FloorDiv(ticks, kDay)) + std::string(DAYS);
    const std::string h = Text(FloorDiv(ticks, kHour)) + std::string(HOURS);
    const std::string m = Text(FloorDiv(ticks, kMinute)) + std::string(MINUTES);
    // The exact-day slot gets the hour text and the exact-hour slot the minute text, which is how
    // 24 h becomes "24 Hours" and 1 h "60 Minutes".
    return GetFormatString(t, d, h, h, m, m, ONE_MINUTE, UNDER_MINUTE, true);
}

std::string QuarloTimeSpanFormattingExtensions::FormatAbbreviated(engine::Duration t) {
    const Span s(t);
    const std::string days = Text(s.ticks / kDay);
    const std::string dh = Format(FORMAT_ABBREVIATED_DOUBLE,
                                  {days, Text(DAYS_ABRV), Text(s.Hours()), Text(HOURS_ABRV)});
    const std::string d = Format(FORMAT_ABBREVIATED_SINGLE, {days, Text(DAYS_ABRV)});
    const std::string h =
        Format(FORMAT_ABBREVIATED_SINGLE, {Text(s.ticks / kHour), Text(HOURS_ABRV)});
    const std::string m =
        Format(FORMAT_ABBREVIATED_SINGLE, {Text(s.ticks / kMinute), Text(MINUTES_ABRV)});
    // One hour text fills both hour slots, so minutes beside hours are dropped: 1 h 30 min gives
    // "1h".
    return GetFormatString(t, dh, d, h, h, m, m, UNDER_MINUTE_ABRV, false);
}

std::string QuarloTimeSpanFormattingExtensions::GetFormatString(
    engine::Duration t, std::string_view daysFormat, std::string_view daysNoHoursFormat,
    std::string_view hoursFormat, std::string_view hoursNoMinutesFormat,
    std::string_view minutesFormat, std::string_view oneMinuteFormat,
    std::string_view underMinuteFormat, bool applyNoFormatOnLastOnly) {
    const Span s(t);
    const double totalDays = s.TotalDays();
    const double totalHours = s.TotalHours();
    // With the flag set, 25 h returns here, whereas 24 h has a total of exactly 1 and goes on to
    // the Hours() == 0 test.
    if (applyNoFormatOnLastOnly && totalDays > 1)
        return std::string(daysFormat);
    if (s.Hours() >= 1 && totalDays >= 1)
        return std::string(daysFormat);
    if (s.Hours() == 0 && totalDays >= 1)
        return std::string(daysNoHoursFormat);
    if (applyNoFormatOnLastOnly && totalHours > 1)
        return std::string(hoursFormat);
    if (totalHours >= 1 && s.Minutes() > 0)
        return std::string(hoursFormat);
    if (s.Minutes() == 0 && totalHours >= 1)
        return std::string(hoursNoMinutesFormat);
    if (s.TotalMinutes() > 1)
        return std::string(minutesFormat);
    // Matches exactly 60 s: longer durations have returned above, and shorter or negative ones
    // have a minute component of 0 or less.
    if (s.Minutes() == 1)
        return std::string(oneMinuteFormat);
    return std::string(underMinuteFormat);
}
