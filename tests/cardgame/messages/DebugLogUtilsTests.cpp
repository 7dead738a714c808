/*
 * Checks how DebugLogUtils::Log maps its levels to log types, puts an error's text into a message
 * and obeys the minimum level of QuarloLogger. The fixture sets that minimum to Info before each
 * test, because it is static and shared by all of them. The table tests clear the captured log
 * before each case and then inspect the single line it must hold.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "cardgame/messages/DebugLogUtils.h"
#include "engine/core/Log.h"
#include "support/EngineFixture.h"
#include "support/LoggedCaller.h"

namespace {

class DebugLogUtilsTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        QuarloLogger::SetMinLoggingLevel(LoggingLevel::Info);
    }
};

}  // namespace

// Warn and Error keep a type of their own; the other levels, Fatal and Off among them, come out as
// plain Log lines. Detailed and Debug are therefore written although the minimum is Info.
TEST_F(DebugLogUtilsTest, LevelsFoldOntoTheLoggersLevels) {
    ExpectErrors({"at Error"});
    struct Case {
        LoggingLevel given;
        engine::LogType written;
    };
    const Case cases[] = {
        {LoggingLevel::Detailed, engine::LogType::Log},
        {LoggingLevel::Debug, engine::LogType::Log},
        {LoggingLevel::Info, engine::LogType::Log},
        {LoggingLevel::Warn, engine::LogType::Warning},
        {LoggingLevel::Error, engine::LogType::Error},
        {LoggingLevel::Fatal, engine::LogType::Log},
        {LoggingLevel::Off, engine::LogType::Log},
    };
    for (const Case& c : cases) {
        Logs().Clear();
        // The Error case has its own text because ExpectErrors above names exactly "at Error"; the
        // other cases must not match it.
        const std::string message =
            "at " + std::string(c.given == LoggingLevel::Error ? "Error" : "another level");
        DebugLogUtils::Log(message, c.given);
        ASSERT_EQ(Logs().Lines().size(), 1u) << static_cast<int>(c.given);
        const auto& line = Logs().Lines()[0];
        EXPECT_EQ(line.type, c.written) << static_cast<int>(c.given);
        EXPECT_FALSE(line.isDebug) << static_cast<int>(c.given);
        // GoogleTest turns a TEST_F into a class named after the fixture and the test, with the
        // method TestBody, and that is the caller the line must name.
        const std::string caller =
            " " + LoggedCaller("DebugLogUtilsTest_LevelsFoldOntoTheLoggersLevels_Test", "TestBody");
        EXPECT_NE(line.message.find(message + caller), std::string::npos) << line.message;
    }
}

TEST_F(DebugLogUtilsTest, AnErrorShowsTheErrorObjectInPlaceOfTheFirstArgument) {
    ExpectErrors({"Load failed", "sts"});
    const std::runtime_error error("disk full");
    struct Case {
        std::string message;
        const std::exception* error;
        std::string written;
    };
    // The text of the error replaces {0}. A null error leaves the place empty, which is why two
    // spaces stand before the bracket in the second case.
    const Case cases[] = {
        {"Load failed: {0}", &error, "Load failed: disk full"},
        {"Load failed: {0}", nullptr, "Load failed:  ["},
        {"Load failed without details", &error, "Load failed without details ["},
        // Braces that are not a placeholder are written as they stand.
        {R"(bad answer {"sts":"F","eNr":3})", &error, R"(bad answer {"sts":"F","eNr":3} [)"},
    };
    for (const Case& c : cases) {
        Logs().Clear();
        // Text with braces, such as a JSON answer, must not make the formatting throw.
        EXPECT_NO_THROW(DebugLogUtils::Log(c.message, LoggingLevel::Error, c.error));
        ASSERT_EQ(Logs().Lines().size(), 1u) << c.message;
        EXPECT_NE(Logs().Lines()[0].message.find(c.written), std::string::npos)
            << Logs().Lines()[0].message;
    }
}

TEST_F(DebugLogUtilsTest, InfoLinesFollowTheLoggersMinimumLevel) {
    QuarloLogger::SetMinLoggingLevel(LoggingLevel::Warn);
    DebugLogUtils::Log("hidden", LoggingLevel::Debug);
    // Fatal is hidden too: it is written as a plain Log line, which lies below Warn.
    DebugLogUtils::Log("hidden too", LoggingLevel::Fatal);
    DebugLogUtils::Log("shown", LoggingLevel::Warn);
    ASSERT_EQ(Logs().Lines().size(), 1u);
    EXPECT_NE(Logs().Lines()[0].message.find("shown"), std::string::npos);
    QuarloLogger::SetMinLoggingLevel(LoggingLevel::Info);
}
