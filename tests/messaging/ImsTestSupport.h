#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/data/Json.h"

#include "platform/logging/QuarloLogger.h"
#include "support/ImsFixtures.h"
#include "support/LogRecorder.h"

// Debug lines on and recorded for the length of a test.
class ImsLogTest : public ::testing::Test {
protected:
    void SetUp() override { QuarloLogger::SetMinLoggingLevel(LoggingLevel::Debug); }
    void TearDown() override { QuarloLogger::SetMinLoggingLevel(LoggingLevel::Info); }

    std::size_t Warnings() const { return log.Count(engine::LogType::Warning); }
    std::size_t Errors() const { return log.Count(engine::LogType::Error); }
    // Recorded lines that contain text.
    std::size_t LinesWith(std::string_view text) const { return log.CountContaining(text); }

    LogRecorder log;
};
