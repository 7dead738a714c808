/*
 * Tests the time conversion, the delay check and the white-space checks of GeneralUtilities at the
 * edges of their ranges. ToMiliseconds and IsUsableDelaySeconds both go by the int32_t limit of
 * milliseconds but answer differently: out of range, the first returns 0 and logs an error, while
 * the second says false and logs nothing. Blank text is judged in a Unicode form, in a form for
 * optional text and in an ASCII form.
 */
#include "platform/common/GeneralUtilities.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "platform/logging/QuarloLogger.h"
#include "support/LogRecorder.h"

namespace {

class GeneralUtilitiesTest : public testing::Test {
protected:
    // The level belongs to the logger class and not to an object, so a stricter one left behind by
    // another test could hide the errors counted here.
    void SetUp() override { QuarloLogger::SetMinLoggingLevel(LoggingLevel::Info); }
    LogRecorder log;
};

TEST_F(GeneralUtilitiesTest, ToMilisecondsTruncatesTowardZero) {
    // 0.0019 s is 1.9 ms and gives 1, and -0.0019 s gives -1, where a floor would give -2. The
    // last two rows show float precision at work: 2147483.5 s is 2147483500 ms, but floats of that
    // size are 128 apart and the nearest one is 2147483520, the largest below 2^31.
    const std::pair<float, int32_t> cases[] = {
        {1.5f, 1500},
        {0.25f, 250},
        {-0.25f, -250},
        {-2.0f, -2000},
        {0.0f, 0},
        {-0.0f, 0},
        {0.0004f, 0},
        {-0.0004f, 0},
        {0.0019f, 1},
        {-0.0019f, -1},
        {2147483.5f, 2147483520},
        {-2147483.5f, -2147483520},
    };
    for (const auto& [seconds, ms] : cases) {
        EXPECT_EQ(GeneralUtilities::ToMiliseconds(seconds), ms) << seconds;
    }
    // A result of 0 is ambiguous, because out-of-range input gives 0 as well; the missing error is
    // what marks these zeros as real.
    EXPECT_EQ(log.Count(engine::LogType::Error), 0u);
}

TEST_F(GeneralUtilitiesTest, ToMilisecondsOutOfRangeGivesZeroWithAnError) {
    // 2147483.648f is stored as 2147483.75, since floats of that size are 0.25 apart. Times 1000,
    // it rounds in float to 2^31, which int32_t cannot hold.
    const float cases[] = {
        3000000.0f,
        -3000000.0f,
        2147483.648f,   // 2^31 ms: one past the largest count
        2147483647.0f,  // the "never" threshold some timers use
        std::numeric_limits<float>::infinity(),
        -std::numeric_limits<float>::infinity(),
        std::numeric_limits<float>::quiet_NaN(),
    };
    for (float seconds : cases) {
        // Cleared in each round, so that the count of 1 below belongs to this case alone.
        log.Clear();
        EXPECT_EQ(GeneralUtilities::ToMiliseconds(seconds), 0) << seconds;
        ASSERT_EQ(log.Count(engine::LogType::Error), 1u) << seconds;
        EXPECT_TRUE(log.Contains("Time convert to milliseconds has failed"));
    }
}

TEST_F(GeneralUtilitiesTest, IsUsableDelaySecondsTakesOnlyPositiveWaitsThatFitTheMilliseconds) {
    // Zero and negative seconds are refused here although ToMiliseconds converts them without an
    // error: they are valid numbers but no wait.
    const std::pair<double, bool> cases[] = {
        {0.001, true},
        {1.5, true},
        {2147483.646, true},
        {2147483.647, false},  // INT32_MAX ms itself is refused
        {0.0, false},
        {-0.0, false},
        {-1.0, false},
        {1e300, false},
        {std::numeric_limits<double>::infinity(), false},
        {-std::numeric_limits<double>::infinity(), false},
        {std::numeric_limits<double>::quiet_NaN(), false},
    };
    for (const auto& [seconds, usable] : cases)
        EXPECT_EQ(GeneralUtilities::IsUsableDelaySeconds(seconds), usable) << seconds;
    EXPECT_EQ(log.Count(engine::LogType::Error), 0u);
}

TEST_F(GeneralUtilitiesTest, IsEmptyOrWhiteSpace) {
    // The rows hold const char* so that a null pointer can be one of them; the optional form below
    // gets std::nullopt for it.
    const std::pair<const char*, bool> cases[] = {
        {nullptr, true},
        {"", true},
        {" ", true},
        {" \t\r\n\v\f", true},
        {"\u00A0\u3000\u2028", true},  // no-break space, ideographic space, line separator
        {" a ", false},
        {"x", false},
        {"\u200B", false},  // zero-width space is not white space
        {"\xFF", false},    // an ill-formed byte
    };
    for (const auto& [text, empty] : cases) {
        EXPECT_EQ(GeneralUtilities::IsEmptyOrWhiteSpace(text), empty) << (text ? text : "(null)");
        // An absent text counts as a null one.
        EXPECT_EQ(GeneralUtilities::IsMissingOrWhiteSpace(text ? std::optional<std::string>(text)
                                                               : std::nullopt),
                  empty)
            << (text ? text : "(null)");
    }
    EXPECT_TRUE(GeneralUtilities::IsEmptyOrWhiteSpace(std::string(" \n ")));
    EXPECT_FALSE(GeneralUtilities::IsEmptyOrWhiteSpace(std::string_view("a")));
}

// The ASCII form differs only on white space beyond ASCII, which is content.
TEST_F(GeneralUtilitiesTest, IsEmptyOrAsciiWhiteSpace) {
    const std::pair<const char*, bool> cases[] = {
        {"", true},         {" \t\r\n\v\f", true}, {"\u00A0", false},
        {"\u3000 ", false}, {" a ", false},        {"\xFF", false},
    };
    for (const auto& [text, empty] : cases)
        EXPECT_EQ(GeneralUtilities::IsEmptyOrAsciiWhiteSpace(text), empty) << text;
}

}  // namespace
