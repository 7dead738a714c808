/*
 * Checks when log lines reach the console and the log file, by pointing file descriptor 2 at a
 * temporary file and reading that back. Lines below error level are held in a buffer until the
 * frame ends, an error line arrives, Flush is called or the buffer grows too large. The redirect
 * must therefore be in place before a line is logged and must last until the text has been
 * compared. How held lines survive the end of a process is tested in a forked child, whose output
 * the parent reads once the child has ended.
 */
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/LogConsole.h"
#include "engine/core/MainThread.h"
#include "engine/core/World.h"
#include "support/EngineFixture.h"

namespace {

using engine::Log;
using engine::LogType;

// A file that cannot be opened reads as an empty string, so the comparison fails without a
// separate error.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Points fd 2 (where std::cerr writes) at a file for its lifetime.
class StderrToFile {
public:
    explicit StderrToFile(std::filesystem::path path) : m_path(std::move(path)) {
        std::filesystem::remove(m_path);
        const int fd = ::open(m_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // A duplicate of the real stderr is kept for the destructor to put back. After dup2,
        // descriptor 2 refers to the opened file by itself, so fd can be closed.
        m_saved = ::dup(STDERR_FILENO);
        ::dup2(fd, STDERR_FILENO);
        ::close(fd);
    }
    ~StderrToFile() {
        ::dup2(m_saved, STDERR_FILENO);
        ::close(m_saved);
        std::filesystem::remove(m_path);
    }
    // Opens the path a second time for reading, so it can be called while descriptor 2 still
    // writes to the file.
    std::string Text() const { return ReadFile(m_path); }

private:
    std::filesystem::path m_path;
    int m_saved = -1;
};

// Unique per process: ctest runs the tests of this file side by side.
std::filesystem::path TempPath(const std::string& name) {
    return std::filesystem::path(::testing::TempDir()) / (std::to_string(::getpid()) + "_" + name);
}

class LogSinkTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        DisableLogCheck();                    // error lines are what these tests write
        Log::Info("the world's first line");  // lines are held back from here on
        // Writes that first line out before a test redirects stderr, so it does not turn up in the
        // captured text.
        Step();
    }
    void TearDown() override {
        Log::SetFile("");
        EngineFixture::TearDown();
    }
};

TEST_F(LogSinkTest, ErrorLinesReachTheConsoleBeforeTheNextFrameOthersByItsEnd) {
    struct Case {
        LogType type;
        const char* printed;
        // Whether the line must be on the console before the frame ends.
        bool atOnce;
    };
    const Case cases[] = {
        {LogType::Log, "Log: line\n", false},
        {LogType::Warning, "Warning: line\n", false},
        {LogType::Error, "Error: line\n", true},
        {LogType::Assert, "Assert: line\n", true},
        {LogType::Exception, "Exception: line\n", true},
    };
    for (const Case& c : cases) {
        // A new redirect for each case starts from an empty file, so the text holds only this
        // case's line.
        StderrToFile console(TempPath("gondel_log_sink_console.txt"));
        Log::Write(c.type, "line");
        EXPECT_EQ(console.Text(), c.atOnce ? c.printed : "") << c.printed;
        Step();
        // The whole text is compared, so an error line that the frame end printed a second time
        // would fail here.
        EXPECT_EQ(console.Text(), c.printed) << c.printed;
    }
}

TEST_F(LogSinkTest, AnErrorLineTakesTheLinesBeforeItAlongInOrder) {
    StderrToFile console(TempPath("gondel_log_sink_console.txt"));
    Log::Info("first");
    Log::Warn("second");
    EXPECT_EQ(console.Text(), "");
    // The error writes out the whole buffer and not just itself. Otherwise "third" would appear
    // before the two lines logged earlier.
    Log::Error("third");
    EXPECT_EQ(console.Text(), "Log: first\nWarning: second\nError: third\n");
}

TEST_F(LogSinkTest, FlushWritesThePendingLinesAtOnce) {
    StderrToFile console(TempPath("gondel_log_sink_console.txt"));
    Log::Info("pending");
    Log::Flush();
    EXPECT_EQ(console.Text(), "Log: pending\n");
}

TEST_F(LogSinkTest, TheFileGetsTheSameLinesAsTheConsole) {
    const auto file = TempPath("gondel_log_sink_file.txt");
    std::filesystem::remove(file);
    StderrToFile console(TempPath("gondel_log_sink_console.txt"));
    ASSERT_TRUE(Log::SetFile(file.string()));
    Log::Info("main line");
    std::thread worker([] { Log::Warn("worker line"); });
    // Joining before the next write fixes the order of the lines. Without it, the worker's line
    // could land after the exception.
    worker.join();
    Log::Write(LogType::Exception, "thrown", "at Frame()");
    Step();
    Log::SetFile("");
    const std::string expected =
        "Log: main line\nWarning: worker line\nException: thrown\nat Frame()\n";
    EXPECT_EQ(console.Text(), expected);
    EXPECT_EQ(ReadFile(file), expected);
    std::filesystem::remove(file);
}

// A quiet console shows only what is at its minimum or above; the file keeps
// every line in order, and verbose mode shows them all on the console again.
TEST_F(LogSinkTest, TheConsoleShowsFromItsMinimumUpAndTheFileKeepsEveryLine) {
    struct Case {
        LogType minimum;
        bool verbose;
        const char* console;
    };
    const Case cases[] = {
        {LogType::Warning, false, "Warning: warned\nError: failed\nException: thrown\n"},
        {LogType::Error, false, "Error: failed\nException: thrown\n"},
        // Errors always show, however high the minimum.
        {LogType::Exception, false, "Error: failed\nException: thrown\n"},
        {LogType::Warning, true,
         "Log: said\nDebug: detail\nWarning: warned\nError: failed\nException: thrown\n"},
    };
    for (const Case& c : cases) {
        const auto file = TempPath("gondel_log_sink_quiet.txt");
        std::filesystem::remove(file);
        StderrToFile console(TempPath("gondel_log_sink_console.txt"));
        // Minimum and verbose mode are global settings, so both are put back further down before
        // the next case sets its own.
        engine::LogConsole::SetMinimum(c.minimum);
        Log::SetVerbose(c.verbose);
        ASSERT_TRUE(Log::SetFile(file.string()));
        Log::Info("said");
        Log::Debug("detail");
        std::thread worker([] { Log::Warn("warned"); });
        worker.join();
        Log::Error("failed");
        Log::Write(LogType::Exception, "thrown");
        Step();
        Log::SetFile("");
        engine::LogConsole::SetMinimum(LogType::Log);
        Log::SetVerbose(false);
        EXPECT_EQ(console.Text(), c.console) << c.console;
        // In verbose mode console and file hold the same five lines. Otherwise the file lacks only
        // the debug line, whatever the console minimum is.
        EXPECT_EQ(ReadFile(file), c.verbose ? c.console
                                            : "Log: said\nWarning: warned\nError: failed\n"
                                              "Exception: thrown\n")
            << c.console;
        std::filesystem::remove(file);
    }
}

TEST_F(LogSinkTest, ManyLinesInOneFrameAreWrittenBeforeTheyOutgrowTheBuffer) {
    StderrToFile console(TempPath("gondel_log_sink_console.txt"));
    const std::string text(1000, 'x');
    for (int i = 0; i < 100; ++i)
        Log::Info(text);
    const size_t printed = console.Text().size();
    EXPECT_GT(printed, 0u);
    // Each line is 1006 bytes: "Log: ", 1000 characters and a newline. Of the 100600 bytes logged,
    // at most 65536 may still be held, so at least 35064 must be printed before the frame ends.
    EXPECT_LE(100 * (text.size() + 6) - printed, 64u * 1024u);
    Step();
    EXPECT_EQ(console.Text().size(), 100 * (text.size() + 6));
}

// A child process holds a line back in its world's frame and then ends
// without another frame; the parent reads what reached the child's stderr.
struct ChildEnd {
    const char* name;
    int signal;  // 0: a normal exit
};
// Found by GoogleTest through argument lookup, so the parameter is shown by name and not as raw
// bytes.
void PrintTo(const ChildEnd& end, std::ostream* out) {
    *out << end.name;
}

// Does not use the engine fixture, so the parent sets up no world here. The child creates its own
// after the fork.
class LogSinkEndTest : public ::testing::TestWithParam<ChildEnd> {};

TEST_P(LogSinkEndTest, APendingLineIsWrittenWhenTheProcessEnds) {
    const ChildEnd end = GetParam();
    const auto path = TempPath(std::string("gondel_log_sink_child_") + end.name + ".txt");
    std::filesystem::remove(path);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(fd, STDERR_FILENO);
        // The child sets up its main thread and world itself, then logs one line without stepping
        // a frame, so only the end of the process can bring that line out.
        engine::MainThread::MarkCurrentThreadAsMain();
        // Reachable until the end: the exit must not depend on its destructor.
        static engine::World* world = new engine::World();
        (void)world;
        Log::Info("held back until the end");
        // std::exit runs the exit handlers, which _exit would skip, and it keeps the child from
        // returning into the test runner.
        if (end.signal == 0)
            std::exit(0);
        std::raise(end.signal);
        ::_exit(3);  // not reached
    }
    int status = 0;
    // Waiting also makes sure the child has finished writing before the parent reads its file.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    if (end.signal == 0) {
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0);
    } else {
        // A sanitizer may catch the signal and end the child itself.
        EXPECT_TRUE(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) != 0));
    }
    // Searches for the line and does not compare the whole text, because a sanitizer report may
    // share the child's stderr.
    EXPECT_NE(ReadFile(path).find("Log: held back until the end\n"), std::string::npos)
        << ReadFile(path);
    std::filesystem::remove(path);
}

// The name becomes part of both the test name and the temporary file name, so it must be unique
// and may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Ends, LogSinkEndTest,
                         ::testing::Values(ChildEnd{"exit", 0}, ChildEnd{"abort", SIGABRT},
                                           ChildEnd{"segv", SIGSEGV}, ChildEnd{"fpe", SIGFPE}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
