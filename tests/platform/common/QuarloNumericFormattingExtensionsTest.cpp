/*
 * Holds tables of expected texts for two number formatters that shorten by different rules.
 * FormatAbbreviation cuts off the decimals it does not show, so 99999 reads 99.9K, while
 * FormatAmount rounds half away from zero, so 12500 reads 13K. The option sets below are passed to
 * FormatAbbreviation and decide on commas, on the value from which a number is shortened and on
 * the decimals it keeps.
 */
#include "platform/common/QuarloNumericFormattingExtensions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "platform/common/FormatUtilsExtension.h"

namespace {

using Fmt = QuarloNumericFormattingExtensions;

// As the tables below show, the first argument turns on the commas, the third is the limit up to
// which a scaled value keeps decimals, the fourth is the value from which a number is shortened
// and the fifth is the number of decimals. The last one limits the length unless it is 0:
// kLobbyBalance, with 0, can show 123.45M.
const QuarloNumericFormatting kGoodsViews(false, 0, 999.9, 10000, 1, 5);
const QuarloNumericFormatting kLobbyBalance(true, 0, 999.99, 10000000, 2, 0);
const QuarloNumericFormatting kGrandPrize(true, 0, 9, 100000, 1, 0);

// input is a double so that one row can feed both the double and the int64_t form.
struct AbbreviationCase {
    double input;
    const char* defaults;
    const char* goodsViews;
    const char* lobbyBalance;
};

TEST(QuarloNumericFormattingExtensionsTest, AbbreviationTableForTheOptionSetsInUse) {
    // 12345678 scales to 12.345678 and is cut to 12.34M under kLobbyBalance, where rounding would
    // give 12.35M. The sign matters once no decimal is kept: 123456 gives 123K, but -123.456 is
    // floored to -124K.
    const AbbreviationCase cases[] = {
        {0, "0", "0", "0"},
        {999, "999", "999", "999"},
        {9999, "9,999", "9999", "9,999"},
        {10000, "10K", "10K", "10,000"},
        {12345, "12.3K", "12.3K", "12,345"},
        {99999, "99.9K", "99.9K", "99,999"},  // truncated, never 100.0K
        {100000, "100K", "100K", "100,000"},
        {100500, "100K", "100K", "100,500"},  // above the decimal range: floor
        {123456, "123K", "123K", "123,456"},  // "123.4" already has five characters
        {999999, "999K", "999K", "999,999"},  // never rounds up into "1000K" or "1M"
        {1234567, "1.2M", "1.2M", "1,234,567"},
        {12345678, "12.3M", "12.3M", "12.34M"},
        {123456789, "123M", "123M", "123.45M"},
        {1234567890, "1.2B", "1.2B", "1.23B"},
        {-12345, "-12.3K", "-12.3K", "-12,345"},  // inside the range: toward zero
        {-123456, "-124K", "-124K", "-123,456"},  // above the range: floor goes down
        {2.5e15, "2.5q", "2.5q", "2.5q"},
        {1e18, "1Q", "1Q", "1Q"},
        {1.5e12, "1.5T", "1.5T", "1.5T"},
    };
    for (const AbbreviationCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "input " << c.input);
        EXPECT_EQ(Fmt::FormatAbbreviation(c.input), c.defaults);
        EXPECT_EQ(Fmt::FormatAbbreviation(c.input, kGoodsViews), c.goodsViews);
        EXPECT_EQ(Fmt::FormatAbbreviation(c.input, kLobbyBalance), c.lobbyBalance);
        // The inputs are whole numbers within the int64_t range, so the cast loses nothing and the
        // text must be the same.
        EXPECT_EQ(Fmt::FormatAbbreviation(static_cast<int64_t>(c.input)), c.defaults);
    }
}

TEST(QuarloNumericFormattingExtensionsTest, IntegerOverloadsAgreeWithTheDoubleForm) {
    EXPECT_EQ(Fmt::FormatAbbreviation(12345), "12.3K");                 // int
    EXPECT_EQ(Fmt::FormatAbbreviation(int64_t{12345}), "12.3K");        // int64_t
    EXPECT_EQ(Fmt::FormatAbbreviation(12345LL, kGoodsViews), "12.3K");  // long long
    // Too small to be shortened, 1234.5 keeps its .5 under kGoodsViews, while the default options
    // round it to a whole number and group it.
    EXPECT_EQ(Fmt::FormatAbbreviation(1234.5, kGoodsViews), "1234.5");
    EXPECT_EQ(Fmt::FormatAbbreviation(1234.5), "1,235");  // half away from zero
    EXPECT_EQ(Fmt::FormatAbbreviation(-1234.5), "-1,235");
}

TEST(QuarloNumericFormattingExtensionsTest, OtherOptionSets) {
    // Grand prize: two digits before the point at most keep a decimal.
    EXPECT_EQ(Fmt::FormatAbbreviation(99999, kGrandPrize), "99,999");
    // The limit itself is already shortened: 99999 is written out, 100000 is not.
    EXPECT_EQ(Fmt::FormatAbbreviation(100000, kGrandPrize), "100K");
    // 8.76 is within this set's limit of 9 and keeps one decimal, cut to 8.7; 98.76 is past it and
    // becomes 98.
    EXPECT_EQ(Fmt::FormatAbbreviation(8765432, kGrandPrize), "8.7M");
    EXPECT_EQ(Fmt::FormatAbbreviation(98765432, kGrandPrize), "98M");
    // Purchase offers.
    const QuarloNumericFormatting offers(false, 0, 100, 10000, 1, 0);
    // 45678 is past 10000 and scales to 45.678, within the limit of 100, hence 45.6K. 4567 is
    // written out, without a comma because the first option is false.
    EXPECT_EQ(Fmt::FormatAbbreviation(45678, offers), "45.6K");
    EXPECT_EQ(Fmt::FormatAbbreviation(4567, offers), "4567");
}

TEST(QuarloNumericFormattingExtensionsTest, RawAbbreviatesFromOneThousand) {
    EXPECT_EQ(Fmt::FormatAbbreviation(1000), "1,000");
    // The raw form shortens from 1000, where the default options start at 10000. Smaller values
    // also lose all but one decimal by truncation, so 12.36 gives 12.3.
    EXPECT_EQ(Fmt::FormatAbbreviationRaw(1000), "1K");
    EXPECT_EQ(Fmt::FormatAbbreviationRaw(999), "999");
    EXPECT_EQ(Fmt::FormatAbbreviationRaw(12.36), "12.3");
    EXPECT_EQ(Fmt::FormatAbbreviationRaw(-1500), "-1.5K");
}

TEST(QuarloNumericFormattingExtensionsTest, DecimalsAreTruncatedAsTheValueReadsInDecimal) {
    // In binary 1.15 * 100 is 114.99999999999999 and 10.03 * 100 is
    // 1002.9999999999999; truncating that product printed one digit too few.
    EXPECT_EQ(Fmt::FormatAbbreviation(1150000000, kLobbyBalance), "1.15B");
    EXPECT_EQ(Fmt::FormatAbbreviation(10030000, kLobbyBalance), "10.03M");
    // EXPECT_EQ compares doubles exactly, so the result must be the very double that the literal
    // 1.15 stands for and not a neighbour of it.
    EXPECT_EQ(Fmt::FormatDecimal(1.15, 2), 1.15);
    EXPECT_EQ(Fmt::FormatDecimal(12.36, 1), 12.3);
    EXPECT_EQ(Fmt::FormatDecimal(-12.36, 1), -12.3);
    EXPECT_EQ(Fmt::FormatDecimal(12.99, 0), 12);
    EXPECT_EQ(Fmt::FormatDecimal(12.36, -1), 12);  // no decimals, not a division by zero
    // A double of this size has no fraction to cut, so it must come back unchanged.
    EXPECT_EQ(Fmt::FormatDecimal(1e300, 2), 1e300);
}

TEST(QuarloNumericFormattingExtensionsTest, ShortestDecimalText) {
    EXPECT_EQ(Fmt::ShortestDecimalText(10), "10");
    EXPECT_EQ(Fmt::ShortestDecimalText(12.3), "12.3");
    EXPECT_EQ(Fmt::ShortestDecimalText(-1.5), "-1.5");
    EXPECT_EQ(Fmt::ShortestDecimalText(-0.0), "0");
    EXPECT_EQ(Fmt::ShortestDecimalText(1e21), "1000000000000000000000");  // never "1e+21"
    // A small negative value truncated to zero decimals prints "0", not "-0".
    EXPECT_EQ(Fmt::FormatAbbreviationRaw(-0.04), "0");
}

TEST(QuarloNumericFormattingExtensionsTest, ExtremesOfTheSixtyFourBitRange) {
    constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    // The magnitude of kMin is 2^63, one more than int64_t can hold, so its digits cannot be had
    // by negating it in that type.
    EXPECT_EQ(Fmt::FormatCommaSeparated(kMin), "-9,223,372,036,854,775,808");
    EXPECT_EQ(Fmt::FormatCommaSeparated(kMax), "9,223,372,036,854,775,807");
    EXPECT_EQ(Fmt::FormatAbbreviation(kMin), "-9.2Q");
    EXPECT_EQ(Fmt::FormatAbbreviation(kMax), "9.2Q");
    EXPECT_EQ(Fmt::FormatAbbreviation(kMin, kGoodsViews), "-9.2Q");
}

TEST(QuarloNumericFormattingExtensionsTest, CommaSeparated) {
    // 999 and 123456 have a digit count divisible by three, where a careless grouping would put a
    // comma before the first digit; -1234 does the same check for the sign.
    const std::pair<int64_t, const char*> cases[] = {
        {0, "0"},        {5, "5"},          {-5, "-5"},          {999, "999"},
        {1000, "1,000"}, {-1234, "-1,234"}, {123456, "123,456"}, {1234567, "1,234,567"},
    };
    for (const auto& [n, text] : cases)
        EXPECT_EQ(Fmt::FormatCommaSeparated(n), text) << n;
}

TEST(FormatUtilsExtensionTest, Balance) {
    EXPECT_EQ(FormatUtilsExtension::FormatBalance(0), "0");
    EXPECT_EQ(FormatUtilsExtension::FormatBalance(1234567), "1,234,567");
    EXPECT_EQ(FormatUtilsExtension::FormatBalance(-1234), "-1,234");
}

TEST(FormatUtilsExtensionTest, BalanceWithCoinSpriteByFlags) {
    using F = FormatUtilsExtension;
    // After the amount and the sprite index come two flags: the first puts a space between sprite
    // and number, the second puts the sprite in front. Left out, they mean sprite 0, in front and
    // without a space.
    EXPECT_EQ(F::FormatBalanceWithCoinSprite(1234), "<sprite=0>1,234");
    EXPECT_EQ(F::FormatBalanceWithCoinSprite(1234, 2, true, true), "<sprite=2> 1,234");
    EXPECT_EQ(F::FormatBalanceWithCoinSprite(1234, 2, false, true), "<sprite=2>1,234");
    EXPECT_EQ(F::FormatBalanceWithCoinSprite(1234, 1, true, false), "1,234 <sprite=1>");
    EXPECT_EQ(F::FormatBalanceWithCoinSprite(1234, 1, false, false), "1,234<sprite=1>");
}

TEST(FormatUtilsExtensionTest, AmountRoundsHalfAwayFromZero) {
    // Thousands are rounded to whole numbers and millions to at most two decimals, so 1235000
    // gives 1.24M and 1500000 gives 1.5M. The unit is chosen before rounding, which is why 999500
    // becomes 1,000K and not 1M. The largest int64_t is 9223372036854.775807 million, which rounds
    // to .78.
    const std::pair<int64_t, const char*> cases[] = {
        {0, "0"},
        {1, "1"},
        {9999, "9,999"},
        {-9999, "-9,999"},
        {10000, "10K"},
        {12345, "12K"},
        {12500, "13K"},
        {-12500, "-13K"},
        {999499, "999K"},
        {999500, "1,000K"},
        {999999, "1,000K"},  // whole thousands, as the shop has always shown it
        {1000000, "1M"},
        {1234567, "1.23M"},
        {1235000, "1.24M"},
        {1500000, "1.5M"},
        {2000000, "2M"},
        {-1234567, "-1.23M"},
        {999999999, "1,000M"},
        {std::numeric_limits<int64_t>::max(), "9,223,372,036,854.78M"},
        {std::numeric_limits<int64_t>::min(), "-9,223,372,036,854.78M"},
    };
    for (const auto& [price, text] : cases) {
        EXPECT_EQ(FormatUtilsExtension::FormatAmount(price), text) << price;
    }
}

}  // namespace
