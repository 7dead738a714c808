/*
 * Checks how log lines are raised to subscribers, with a LogRecorder collecting them, and what is
 * written to the log file. A line from the main thread is raised inside the call, while one from
 * another thread waits in a queue until MainThread::Drain. The tests need no world or frames, but
 * they do need the running thread marked as main. Thread queue, verbose mode and log file are
 * global, so the fixture resets them around each test.
 */
#include "engine/core/Log.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/MainThread.h"
#include "engine/events/Event.h"
#include "support/LogRecorder.h"

namespace {

using engine::Log;
using engine::LogType;
using engine::MainThread;

class LogTest : public ::testing::Test {
protected:
    void SetUp() override {
        MainThread::MarkCurrentThreadAsMain();
        // Drops work still queued from earlier in the process, which a Drain would otherwise
        // deliver into this test.
        MainThread::Clear();
    }
    void TearDown() override {
        Log::SetFile("");
        Log::SetVerbose(false);
        MainThread::Clear();
    }

    static std::string ReadFile(const std::filesystem::path& path) {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    LogRecorder log;
};

TEST_F(LogTest, MainThreadLineIsRaisedAtOnceWithTypeAndStackTrace) {
    Log::Write(LogType::Exception, "it broke", "at Frame()\nat Main()");
    Log::Warn("careful");
    // Both lines are there without a Drain, since they were written on the main thread.
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(log.Lines()[0].type, LogType::Exception);
    EXPECT_EQ(log.Lines()[0].message, "it broke");
    EXPECT_EQ(log.Lines()[0].stackTrace, "at Frame()\nat Main()");
    EXPECT_EQ(log.Lines()[1].type, LogType::Warning);
    EXPECT_EQ(log.Count(LogType::Warning), 1u);
    EXPECT_TRUE(log.Contains("broke"));
    EXPECT_FALSE(log.Contains("fixed"));
}

TEST_F(LogTest, OffThreadLinesArriveInOrderOnlyAfterTheDrain) {
    std::thread first([] {
        Log::Info("io 1");
        Log::Error("io 2");
    });
    // The first thread ends before the second one starts, which makes the expected order of the
    // three lines certain.
    first.join();
    std::thread second([] { Log::Debug("io 3"); });
    second.join();
    EXPECT_TRUE(log.Lines().empty());

    Log::Info("main");  // main-thread lines do not wait
    ASSERT_EQ(log.Lines().size(), 1u);

    // Delivers the three queued lines behind "main", which was logged later but raised first.
    MainThread::Drain();
    ASSERT_EQ(log.Lines().size(), 4u);
    EXPECT_EQ(log.Lines()[1].message, "io 1");
    EXPECT_EQ(log.Lines()[2].message, "io 2");
    EXPECT_EQ(log.Lines()[2].type, LogType::Error);
    EXPECT_EQ(log.Lines()[3].message, "io 3");
    EXPECT_TRUE(log.Lines()[3].isDebug);
}

TEST_F(LogTest, DebugLinesAreRaisedAlwaysAndPrintedOnlyWhenVerbose) {
    const auto path = std::filesystem::path(::testing::TempDir()) / "gondel_log_test.txt";
    std::filesystem::remove(path);
    ASSERT_TRUE(Log::SetFile(path.string()));

    Log::Debug("quiet detail");
    Log::Info("plain line");
    Log::SetVerbose(true);
    Log::Debug("loud detail");
    Log::SetFile("");

    // All three lines were raised, yet the file below holds two: "quiet detail" was logged before
    // verbose mode was on.
    ASSERT_EQ(log.Lines().size(), 3u);
    EXPECT_TRUE(log.Lines()[0].isDebug);
    // A debug line has the same type as a plain one, and only the isDebug flag tells them apart.
    EXPECT_EQ(log.Lines()[0].type, LogType::Log);
    EXPECT_FALSE(log.Lines()[1].isDebug);
    EXPECT_FALSE(Log::IsDebugLine());

    EXPECT_EQ(ReadFile(path), "Log: plain line\nDebug: loud detail\n");
    std::filesystem::remove(path);
}

TEST_F(LogTest, FileThatCannotBeOpenedIsReported) {
    EXPECT_FALSE(Log::SetFile("/nonexistent-dir/for/sure/log.txt"));
    // The failure is reported twice over: by the return value and by an error line that
    // subscribers see.
    EXPECT_EQ(log.Count(LogType::Error), 1u);
    EXPECT_TRUE(log.Contains("Log file could not be opened"));
}

TEST_F(LogTest, SubscriberThatLogsDoesNotRecurse) {
    int calls = 0;
    auto id = Log::OnMessage().Add([&](const std::string&, const std::string&, LogType) {
        ++calls;
        // The nested line reaches neither this subscriber nor the recorder, so one call and one
        // recorded line are expected.
        Log::Info("written while handling a line");
    });
    Log::Info("outer");
    // The lambda refers to the local variable calls, so it must be removed before the test
    // returns.
    Log::OnMessage().Remove(id);
    EXPECT_EQ(calls, 1);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].message, "outer");
}

TEST_F(LogTest, ThrowingSubscriberDoesNotEscapeWrite) {
    auto id = Log::OnMessage().Add([](const std::string&, const std::string&, LogType) {
        throw std::runtime_error("recorder broke");
    });
    EXPECT_NO_THROW(Log::Info("still fine"));
    Log::OnMessage().Remove(id);
    // The recorder still holds the line, even though another subscriber threw while it was being
    // raised.
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST_F(LogTest, RecorderFlagsUnexpectedErrorsOnly) {
    Log::Error("expected failure: timeout");
    Log::Warn("a warning is never flagged");
    log.ExpectNoErrorsExcept({"timeout"});

    Log::Write(LogType::Assert, "surprise");
    // Catches the failure that the recorder reports and passes only if there is exactly one, with
    // this text. The "timeout" error is still in the list and stays excused.
    EXPECT_NONFATAL_FAILURE(log.ExpectNoErrorsExcept({"timeout"}),
                            "Unexpected Assert line: surprise");
    log.Clear();
    EXPECT_EQ(log.Lines().size(), 0u);
}

}  // namespace
