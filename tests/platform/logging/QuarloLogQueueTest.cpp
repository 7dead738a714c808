/*
 * Checks the queue that keeps the newest log lines as one text, and the size that limits it. Lines
 * enter through engine::Log, directly or by way of QuarloLogger, and come back from GetLog joined
 * by newlines, each with its type name in front. The size can be set by hand or read from the
 * remote setting, and changing it while lines are held is part of what is tested.
 */
#include "platform/logging/QuarloLogQueue.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "platform/logging/QuarloLogger.h"
#include "support/LoggedCaller.h"

namespace {

using engine::Log;
using engine::LogType;

// The queue is process-wide; every test starts it empty with its own size.
class QuarloLogQueueTest : public testing::Test {
protected:
    // Size 0 comes first because it drops the held lines; going straight to n would keep up to n
    // lines of an earlier test.
    void StartWithSize(int32_t n) {
        QuarloLogQueue::SetQueueSize(0);
        QuarloLogQueue::SetQueueSize(n);
    }
    void TearDown() override {
        StartWithSize(static_cast<int32_t>(QuarloLogQueue::kDefaultQueueLength));
    }
};

TEST_F(QuarloLogQueueTest, KeepsTheLastLinesUpToTheSize) {
    StartWithSize(3);
    for (int i = 1; i <= 5; ++i)
        Log::Write(LogType::Log, "line " + std::to_string(i));
    EXPECT_EQ(QuarloLogQueue::GetLog(), "[Log] line 3\n[Log] line 4\n[Log] line 5");

    QuarloLogQueue::SetQueueSize(2);
    EXPECT_EQ(QuarloLogQueue::GetLog(), "[Log] line 4\n[Log] line 5");
    EXPECT_EQ(QuarloLogQueue::QueueSize(), 2);

    QuarloLogQueue::SetQueueSize(0);  // the notice itself is not kept
    EXPECT_EQ(QuarloLogQueue::GetLog(), "");
    Log::Write(LogType::Log, "ignored");
    EXPECT_EQ(QuarloLogQueue::GetLog(), "");

    // A negative size keeps nothing, just as 0 does.
    QuarloLogQueue::SetQueueSize(-5);
    Log::Write(LogType::Log, "ignored too");
    EXPECT_EQ(QuarloLogQueue::GetLog(), "");

    QuarloLogQueue::SetQueueSize(4);  // resumes from now on
    Log::Write(LogType::Log, "line 6");
    EXPECT_EQ(QuarloLogQueue::GetLog(), "[Log] line 6");
}

TEST_F(QuarloLogQueueTest, GrowingKeepsWhatIsThere) {
    StartWithSize(2);
    Log::Write(LogType::Log, "a");
    Log::Write(LogType::Log, "b");
    QuarloLogQueue::SetQueueSize(3);
    Log::Write(LogType::Log, "c");
    EXPECT_EQ(QuarloLogQueue::GetLog(), "[Log] a\n[Log] b\n[Log] c");
}

TEST_F(QuarloLogQueueTest, LinesAreOneLineWithTheirTypeNameAndWithoutStackTrace) {
    StartWithSize(10);
    // The newline inside the message becomes a space, so one entry stays one line, and the stack
    // trace is left out.
    Log::Write(LogType::Error, "two\nlines", "at frame 1\nat frame 2");
    Log::Write(LogType::Warning, "careful");
    Log::Write(LogType::Assert, "assert");
    Log::Write(LogType::Exception, "thrown");
    EXPECT_EQ(QuarloLogQueue::GetLog(),
              "[Error] two lines\n[Warning] careful\n[Assert] assert\n[Exception] thrown");
}

TEST_F(QuarloLogQueueTest, KeepsTheLoggersLines) {
    StartWithSize(10);
    // The filter has to let Debug through, or the line would never reach the queue.
    QuarloLogger::SetMinLoggingLevel(LoggingLevel::Debug);
    QuarloLogger::Debug("Socket disconnecting...");
    QuarloLogger::SetMinLoggingLevel(LoggingLevel::Info);
    const std::string kept = QuarloLogQueue::GetLog();
    // The queue's type name comes first, then the logger's own line starting with its time. The
    // time differs from run to run, so just its opening bracket is compared.
    EXPECT_EQ(kept.substr(0, 7), "[Log] [");
    EXPECT_NE(kept.find("] Socket disconnecting... " +
                        LoggedCaller("QuarloLogQueueTest_KeepsTheLoggersLines_Test", "TestBody")),
              std::string::npos)
        << kept;
}

TEST_F(QuarloLogQueueTest, SizeFromTheRemoteSetting) {
    struct Case {
        // The setting is 64 bits wide while the queue size has 32, so the cases step over both
        // ends of the smaller range.
        int64_t remote;
        int32_t size;
    };
    const Case cases[] = {
        {QuarloLogQueue::kDefaultQueueLength, 1000},
        {25, 25},
        {0, 0},
        {int64_t{5000000000}, std::numeric_limits<int32_t>::max()},  // clamped, not wrapped
        {int64_t{4294967297}, std::numeric_limits<int32_t>::max()},  // would wrap to 1
        {-int64_t{5000000000}, std::numeric_limits<int32_t>::min()},
    };
    for (const Case& c : cases) {
        std::string askedKey;
        int64_t askedDefault = 0;
        // Stands in for the remote provider: it records which key and default it was asked for and
        // answers with the case's value.
        QuarloLogQueue::RefreshQueueSizeFromRemoteConfig([&](std::string_view key, int64_t def) {
            askedKey = key;
            askedDefault = def;
            return c.remote;
        });
        EXPECT_EQ(askedKey, "BugReport_QueueLength");
        EXPECT_EQ(askedDefault, 1000);
        EXPECT_EQ(QuarloLogQueue::QueueSize(), c.size) << c.remote;
    }
    // The last case left the smallest int32_t behind, so 1000 here shows that the default was
    // really applied.
    QuarloLogQueue::RefreshQueueSizeFromRemoteConfig(nullptr);  // no provider yet: the default
    EXPECT_EQ(QuarloLogQueue::QueueSize(), 1000);
}

}  // namespace
