/*
 * Checks how time spans turn into text and how the Unix time helpers count. The table tests push
 * one duration through four formatters at once, so each row shows how the forms part ways at the
 * same boundary. The choice of format is then tested by itself, with labels in place of real
 * formats. The DateUtils tests run twice over: first against the real clock, where the checks
 * leave room for a second to pass, and then under EngineFixture, whose manual clock allows exact
 * values.
 */
#include "platform/common/QuarloTimeSpanFormattingExtensions.h"

#include <gtest/gtest.h>

#include <chrono>
#include <limits>

#include "platform/common/DateUtils.h"
#include "support/EngineFixture.h"

namespace {

using namespace std::chrono_literals;
using TS = QuarloTimeSpanFormattingExtensions;

// One input with the text expected from FormatFull, FormatAbbreviated, FormatWithoutDays and
// TimespanToDate_Short, in that order.
struct SpanCase {
    engine::Duration duration;
    const char* full;
    const char* abbreviated;
    const char* withoutDays;
    const char* dateShort;
};

TEST(QuarloTimeSpanFormattingExtensionsTest, EveryFormAcrossTheUnitBoundaries) {
    // FormatFull moves to a larger unit only once the span exceeds it: exactly 1h is still "60
    // Minutes" and exactly 24h still "24 Hours", while the abbreviated form switches at the
    // boundary itself. Exactly 60s has its own text, so 60.5s already reads "1 Minutes".
    // FormatWithoutDays lets hours run past 24, so 400 days gives 9600 hours.
    const SpanCase cases[] = {
        {0s, "< 1 Minute", "< 1m", "00:00", "00:00:00"},
        {59s, "< 1 Minute", "< 1m", "00:59", "00:00:59"},
        {60s, " 1 Minute", "1m", "01:00", "00:01:00"},
        {90s, "1 Minutes", "1m", "01:30", "00:01:30"},
        {59min + 59s, "59 Minutes", "59m", "59:59", "00:59:59"},
        {1h, "60 Minutes", "1h", "01:00:00", "01:00:00"},
        {1h + 30min, "1 Hours", "1h", "01:30:00", "01:30:00"},
        {1h + 59min, "1 Hours", "1h", "01:59:00", "01:59:00"},
        {23h + 59min + 59s, "23 Hours", "23h", "23:59:59", "23:59:59"},
        {24h, "24 Hours", "1d", "24:00:00", "1D 00:00:00"},
        {24h + 30min, "1 Days", "1d", "24:30:00", "1D 00:30:00"},
        {24h + 5h, "1 Days", "1d 5h", "29:00:00", "1D 05:00:00"},
        {30h, "1 Days", "1d 6h", "30:00:00", "1D 06:00:00"},
        {48h + 5h + 7min, "2 Days", "2d 5h", "53:07:00", "2D 05:07:00"},
        {500ms, "< 1 Minute", "< 1m", "00:00", "00:00:00"},
        {60s + 500ms, "1 Minutes", "1m", "01:00", "00:01:00"},
        {24h * 400, "400 Days", "400d", "9600:00:00", "400D 00:00:00"},
    };
    for (const SpanCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "seconds " << engine::ToSeconds(c.duration));
        EXPECT_EQ(TS::FormatFull(c.duration), c.full);
        EXPECT_EQ(TS::FormatAbbreviated(c.duration), c.abbreviated);
        EXPECT_EQ(TS::FormatWithoutDays(c.duration), c.withoutDays);
        EXPECT_EQ(DateUtils::TimespanToDate_Short(c.duration), c.dateShort);
    }
}

// The two worded forms treat a span below zero as under a minute. The clock forms write the
// magnitude behind a single minus, so minus 29 hours is "-1D 05:00:00" with no second sign on the
// hours.
TEST(QuarloTimeSpanFormattingExtensionsTest, NegativeDurationsReadAsUnderOneMinuteOrWithOneMinus) {
    const SpanCase cases[] = {
        {-90s, "< 1 Minute", "< 1m", "-01:30", "-00:01:30"},
        {-(2h + 3min + 4s), "< 1 Minute", "< 1m", "-02:03:04", "-02:03:04"},
        {-(24h + 5h), "< 1 Minute", "< 1m", "-29:00:00", "-1D 05:00:00"},
        {-500ms, "< 1 Minute", "< 1m", "00:00", "00:00:00"},  // no "-00:00"
    };
    for (const SpanCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "seconds " << engine::ToSeconds(c.duration));
        EXPECT_EQ(TS::FormatFull(c.duration), c.full);
        EXPECT_EQ(TS::FormatAbbreviated(c.duration), c.abbreviated);
        EXPECT_EQ(TS::FormatWithoutDays(c.duration), c.withoutDays);
        EXPECT_EQ(DateUtils::TimespanToDate_Short(c.duration), c.dateShort);
    }
}

TEST(QuarloTimeSpanFormattingExtensionsTest, ExtremesOfTheDurationRange) {
    // The expected texts fit a signed 64-bit count of nanoseconds: about 9223372036 seconds, which
    // is 106751 days and 23:47:16, or 106751 * 24 + 23 = 2562047 hours. The minimum has no
    // positive counterpart in that type, so its magnitude can't be taken by plain negation.
    const engine::Duration longest = engine::Duration::max();
    const engine::Duration shortest = engine::Duration::min();
    EXPECT_EQ(TS::FormatFull(longest), "106751 Days");
    EXPECT_EQ(TS::FormatAbbreviated(longest), "106751d 23h");
    EXPECT_EQ(TS::FormatWithoutDays(longest), "2562047:47:16");
    EXPECT_EQ(TS::FormatWithoutDays(shortest), "-2562047:47:16");
    EXPECT_EQ(DateUtils::TimespanToDate_Short(shortest), "-106751D 23:47:16");
}

TEST(QuarloTimeSpanFormattingExtensionsTest, GetFormatStringRules) {
    // Each argument is a label naming its own slot, so the result shows which format was picked.
    auto pick = [](engine::Duration t, bool lastOnly) {
        return TS::GetFormatString(t, "days", "daysNoHours", "hours", "hoursNoMinutes", "minutes",
                                   "oneMinute", "underMinute", lastOnly);
    };
    // With lastOnly set, any remainder above the whole unit picks the longer format. Without it
    // the next smaller unit must be at least one: 24h + 1min has zero whole hours and falls to
    // "daysNoHours", while 25h gives "days".
    EXPECT_EQ(pick(24h + 1min, true), "days");
    EXPECT_EQ(pick(24h + 1min, false), "daysNoHours");
    EXPECT_EQ(pick(25h, false), "days");
    EXPECT_EQ(pick(24h, true), "daysNoHours");
    EXPECT_EQ(pick(1h + 1s, true), "hours");
    EXPECT_EQ(pick(1h + 1s, false), "hoursNoMinutes");
    EXPECT_EQ(pick(1h + 1min, false), "hours");
    EXPECT_EQ(pick(1h, true), "hoursNoMinutes");
    EXPECT_EQ(pick(61s, false), "minutes");
    EXPECT_EQ(pick(60s, false), "oneMinute");
    EXPECT_EQ(pick(59s, false), "underMinute");
}

TEST(QuarloTimeSpanFormattingExtensionsTest, FixedTexts) {
    // The leading space belongs to the text; FormatFull(60s) returns it too.
    EXPECT_EQ(TS::ONE_MINUTE, " 1 Minute");
    EXPECT_EQ(TS::UNDER_MINUTE, "< 1 Minute");
    EXPECT_EQ(TS::UNDER_MINUTE_ABRV, "< 1m");
    // D2 is a minimum width of two digits, so larger numbers are not cut.
    EXPECT_EQ(TS::FORMAT_NO_DAYS, "{0:D2}:{1:D2}:{2:D2}");
    EXPECT_EQ(TS::FORMAT_ABBREVIATED_DOUBLE, "{0:D1}{1} {2:D1}{3}");
}

TEST(DateUtilsTest, TimestampsAreSixtyFourBitAndAgree) {
    const int64_t seconds = DateUtils::UnixTimestamp();
    const int64_t millis = DateUtils::JavaTimestamp();
    EXPECT_GT(seconds, 1600000000);
    // The seconds were read first, so the milliseconds can be ahead by one second if a tick falls
    // between the two calls, but never behind.
    EXPECT_GE(millis / 1000, seconds);
    EXPECT_LE(millis / 1000 - seconds, 1);
    const int64_t in100 = DateUtils::TotalSeconds(DateUtils::UnixTimestamp() + 100);
    // TotalSeconds is the target minus now; a tick between the two clock reads turns 100 into 99.
    EXPECT_GE(in100, 99);
    EXPECT_LE(in100, 100);
    EXPECT_LT(DateUtils::TotalSeconds(0), -1600000000);
}

TEST(DateUtilsTest, DatesAfter2038) {
    // 2^31 seconds is 2038-01-19 03:14:08 UTC, where a 32-bit count wraps.
    constexpr int64_t kWrap = int64_t{1} << 31;
    const std::tm date = DateUtils::UnixTimestampToDate(kWrap);
    EXPECT_EQ(date.tm_year + 1900, 2038);
    // 4102444800 is 2100-01-01 00:00 UTC. The two added days keep the year at 2100 in every time
    // zone.
    EXPECT_EQ(DateUtils::UnixTimestampToDate(4102444800 + 86400 * 2).tm_year + 1900, 2100);
    EXPECT_GT(DateUtils::TotalSeconds(kWrap + 1000), 0);
}

class DateUtilsWorldClockTest : public EngineFixture {};

TEST_F(DateUtilsWorldClockTest, FollowsTheWorldsClock) {
    // The manual clock starts at 2024-01-01 00:00:00 UTC.
    EXPECT_EQ(DateUtils::UnixTimestamp(), 1704067200);
    EXPECT_EQ(DateUtils::JavaTimestamp(), int64_t{1704067200} * 1000);
    AdvanceWallClock(1500ms);
    // 1.5 seconds have passed: the seconds drop the half, the milliseconds keep it.
    EXPECT_EQ(DateUtils::UnixTimestamp(), 1704067201);
    EXPECT_EQ(DateUtils::JavaTimestamp(), int64_t{1704067201500});
    // Counted from the whole second: 1704067261 - 1704067201 = 60, not 59.5 cut to 59.
    EXPECT_EQ(DateUtils::TotalSeconds(1704067261), 60);
    Clock().SetUtcOffset(std::chrono::hours(-5));
    // The date follows the clock's offset: midnight UTC less five hours is 19:00 on 31 December
    // 2023.
    const std::tm local = DateUtils::UnixTimestampToDate(1704067200);
    EXPECT_EQ(local.tm_year + 1900, 2023);
    EXPECT_EQ(local.tm_mday, 31);
    EXPECT_EQ(local.tm_hour, 19);
}

}  // namespace
