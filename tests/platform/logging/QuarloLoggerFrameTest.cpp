/*
 * Runs the logger on the fixture's frame loop, where the time in a line is taken once per frame
 * and a line from another thread waits for the next frame. Tests move time with Step, which starts
 * a frame, or AdvanceWallClock, which does not, then call Collect before reading m_lines.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/logging/QuarloLogger.h"
#include "support/EngineFixture.h"

namespace {

using namespace std::chrono_literals;

// The logger on a running frame loop with its default clock.
class QuarloLoggerFrameTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        QuarloLogger::ResetClock();
        QuarloLogger::SetMinLoggingLevel(LoggingLevel::Info);
        Clock().SetUtcOffset(std::chrono::hours(2));
    }

    std::string TimeOf(size_t line) const {
        // The time text is 14 characters with its brackets; a missing line gives a readable text
        // instead of an index out of range.
        return m_lines.size() > line ? m_lines[line].substr(0, 14) : "(no line)";
    }
    void Collect() {
        m_lines.clear();
        for (const auto& line : Logs().Lines()) {
            m_lines.push_back(line.message);
        }
    }

    std::vector<std::string> m_lines;
};

TEST_F(QuarloLoggerFrameTest, LinesCarryTheLocalTimeOfTheirFrame) {
    Step(250ms);
    QuarloLogger::Info("a");
    AdvanceWallClock(100ms);  // no new frame: same time text
    QuarloLogger::Info("b");
    // The silent 100 ms count now that a new frame starts: 250 + 100 + 500 = 850.
    Step(500ms);
    QuarloLogger::Info("c");
    Collect();
    EXPECT_EQ(TimeOf(0), "[02:00:00.250]");
    EXPECT_EQ(TimeOf(1), "[02:00:00.250]");
    EXPECT_EQ(TimeOf(2), "[02:00:00.850]");
}

TEST_F(QuarloLoggerFrameTest, AnotherThreadsLineIsWrittenInTheNextFrame) {
    Step(250ms);
    std::thread worker([] { QuarloLogger::Info("from the socket thread"); });
    // Joined before the step, so the line is already waiting when the next frame begins.
    worker.join();
    Collect();
    EXPECT_TRUE(m_lines.empty());
    Step(500ms);
    Collect();
    ASSERT_EQ(m_lines.size(), 1u);
    EXPECT_EQ(m_lines[0].substr(0, 37), "[02:00:00.750] from the socket thread");
}

}  // namespace
