#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "engine/data/Json.h"

#include "platform/logging/QuarloLogger.h"
#include "support/LogRecorder.h"

// A document of tests/fixtures/ims/, parsed in the order it is written.
inline engine::Json ImsFixture(const std::string& name) {
    std::ifstream in(std::string(GONDEL_SOURCE_DIR) + "/tests/fixtures/ims/" + name);
    EXPECT_TRUE(in.good()) << name;
    std::stringstream text;
    text << in.rdbuf();
    return engine::Json::parse(text.str());
}

// Debug lines on and recorded for the length of a test.
class ImsLogTest : public ::testing::Test {
protected:
    void SetUp() override { QuarloLogger::SetMinLoggingLevel(LoggingLevel::Debug); }
    void TearDown() override { QuarloLogger::SetMinLoggingLevel(LoggingLevel::Info); }

    std::size_t Warnings() const { return log.Count(engine::LogType::Warning); }
    std::size_t Errors() const { return log.Count(engine::LogType::Error); }
    // Recorded lines that contain text.
    std::size_t LinesWith(std::string_view text) const {
        std::size_t n = 0;
        for (const auto& line : log.Lines())
            n += line.message.find(text) != std::string::npos ? 1 : 0;
        return n;
    }

    LogRecorder log;
};
