/*
 * Checks how QuarloLogger turns a call into one line of time, message and caller, which lines the
 * level filter drops, and how the level file, the engine's own log and the terminal tie in with
 * it. Most tests replace the clock with a frame number and a wall time they move by hand, and read
 * the result from a LogRecorder. Level, clock, OnLog and routing are shared by the whole process,
 * so fixtures put them back after each test. Lines from other threads appear once
 * MainThread::Drain has run.
 */
#include "platform/logging/QuarloLogger.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <regex>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

#include <unistd.h>

#include "engine/core/LogConsole.h"
#include "engine/core/MainThread.h"
#include "engine/events/Event.h"
#include "engine/storage/Paths.h"
#include "platform/logging/QuarloLogConsole.h"
#include "platform/logging/QuarloLoggerPersistence.h"
#include "support/LogRecorder.h"
#include "support/LoggedCaller.h"

namespace {

using Clock = std::chrono::system_clock;
using namespace std::chrono_literals;

// A local time as the engine's clock gives it: on the UTC scale, already
// shifted by the local offset.
Clock::time_point LocalTimeOfDay(int hour, int minute, int second, int ms) {
    using namespace std::chrono;
    // Midnight of a fixed day plus the parts, so 14, 3, 27, 512 has to be printed as 14:03:27.512
    // with no further shift.
    return sys_days(year(2024) / March / 5) + hours(hour) + minutes(minute) + seconds(second) +
           milliseconds(ms);
}

// A logger whose clock the test drives: a frame number and a wall time.
class QuarloLoggerTest : public testing::Test {
protected:
    void SetUp() override {
        now = LocalTimeOfDay(14, 3, 27, 512);
        // Both functions read the fixture's members at each call, so a test moves time by changing
        // frame or now.
        QuarloLogger::SetClock([this] { return std::optional<int64_t>(frame); },
                               [this] { return now; });
        // The lowest level, so no line is filtered unless a test raises the minimum itself.
        QuarloLogger::SetMinLoggingLevel(LoggingLevel::Detailed);
    }
    void TearDown() override {
        // The clock functions hold this fixture's address and must be gone before it is destroyed.
        QuarloLogger::ResetClock();
        QuarloLogger::SetMinLoggingLevel(LoggingLevel::Info);
        // Tests set OnLog to lambdas that refer to their own locals, which no longer exist here.
        QuarloLogger::OnLog = nullptr;
    }

    // Needs at least one recorded line, since back() on an empty vector is undefined; tests check
    // the count first where that is in doubt.
    const std::string& LastMessage() const { return log.Lines().back().message; }

    // The logger keeps one time text for as long as this number stays the same; raising it makes
    // the next line read now again.
    int64_t frame = 1;
    Clock::time_point now;
    LogRecorder log;
};

// Gives the caller part of a line a plain method, a lambda inside a const method and a static
// method to name.
class QuarloSocketServerManager {
public:
    void Disconnect() { QuarloLogger::Debug("Socket disconnecting..."); }
    void Reconnect() const {
        auto later = [] { QuarloLogger::Warn("retry"); };
        later();
    }
    static void Report(int done, int total) {
        QuarloLogger::ErrorFormat(
            "Bootstrapper flow interrupted: {0}/{1} states completed successfully", done, total);
    }
};

// A template, to show that the caller is named Holder with no template arguments behind it.
template <typename T>
struct Holder {
    void Put() { QuarloLogger::Info("put"); }
};

// Has no class around it, so the line ends in the function name alone, with no type and colon
// before it.
void FreeFunction() {
    QuarloLogger::Info("free");
}

TEST_F(QuarloLoggerTest, LineFormatWithTimeMessageAndCaller) {
    QuarloSocketServerManager manager;
    manager.Disconnect();
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(LastMessage(), "[14:03:27.512] Socket disconnecting... " +
                                 LoggedCaller("QuarloSocketServerManager", "Disconnect"));

    manager.Reconnect();  // a lambda counts as its enclosing method
    EXPECT_EQ(LastMessage(), "[14:03:27.512] retry " +
                                 LoggedCaller("QuarloSocketServerManager", "Reconnect", true));
    QuarloSocketServerManager::Report(3, 29);
    EXPECT_EQ(LastMessage(),
              "[14:03:27.512] Bootstrapper flow interrupted: 3/29 states completed successfully " +
                  LoggedCaller("QuarloSocketServerManager", "Report"));
    Holder<int>().Put();
    EXPECT_EQ(LastMessage(), "[14:03:27.512] put " + LoggedCaller("Holder", "Put"));
    FreeFunction();
    EXPECT_EQ(LastMessage(), "[14:03:27.512] free [FreeFunction]");
}

TEST_F(QuarloLoggerTest, LevelsMapToEngineLogTypes) {
    // Six levels share three engine types: the three lowest are written as Log, and Fatal cannot
    // be told from Error by its type.
    const std::pair<LoggingLevel, engine::LogType> cases[] = {
        {LoggingLevel::Detailed, engine::LogType::Log},
        {LoggingLevel::Debug, engine::LogType::Log},
        {LoggingLevel::Info, engine::LogType::Log},
        {LoggingLevel::Warn, engine::LogType::Warning},
        {LoggingLevel::Error, engine::LogType::Error},
        {LoggingLevel::Fatal, engine::LogType::Error},
    };
    for (const auto& [level, type] : cases) {
        log.Clear();
        QuarloLogger::Log("line", level);
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].type, type) << static_cast<int>(level);
    }
}

TEST_F(QuarloLoggerTest, MinimumLevelFilter) {
    const LoggingLevel all[] = {LoggingLevel::Detailed, LoggingLevel::Debug, LoggingLevel::Info,
                                LoggingLevel::Warn,     LoggingLevel::Error, LoggingLevel::Fatal};
    const LoggingLevel mins[] = {LoggingLevel::Detailed, LoggingLevel::Info, LoggingLevel::Warn,
                                 LoggingLevel::Fatal, LoggingLevel::Off};
    for (LoggingLevel min : mins) {
        QuarloLogger::SetMinLoggingLevel(min);
        EXPECT_EQ(QuarloLogger::MinLogLevel(), min);
        for (LoggingLevel level : all) {
            log.Clear();
            QuarloLogger::Log("x", level);
            // Relies on the levels being declared in rising order. With Warn as the minimum, Warn,
            // Error and Fatal are written and the three below are not; Off writes nothing at all,
            // not even Fatal.
            const bool written = min != LoggingLevel::Off && level >= min;
            EXPECT_EQ(log.Lines().size(), written ? 1u : 0u)
                << "min " << static_cast<int>(min) << " level " << static_cast<int>(level);
        }
    }
    // The loop ended with Off, so the filter has to be opened again for the named methods.
    QuarloLogger::SetMinLoggingLevel(LoggingLevel::Warn);
    log.Clear();
    QuarloLogger::Info("no");
    QuarloLogger::Warn("yes");
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].type, engine::LogType::Warning);
}

// Counts how often it is turned into text.
struct Counting {
    // Points to the test's own counter, because the object is passed as const and may be copied on
    // its way to the formatter.
    int* count;
    friend std::ostream& operator<<(std::ostream& out, const Counting& c) {
        // Counts and writes nothing, so the placeholder becomes empty text.
        ++*c.count;
        return out;
    }
};

// Can be turned into text through its stream operator alone, which shows that the formatter
// accepts such types.
struct Loud {
    friend std::ostream& operator<<(std::ostream& out, const Loud&) { return out << "LOUD"; }
};

TEST_F(QuarloLoggerTest, FormatArguments) {
    struct Case {
        std::string expected;
        std::function<void()> write;
    };
    // Without arguments a text is taken as it is, braces included. With arguments, a placeholder
    // that has no argument, such as {1} for a single one, or a brace left open leaves the whole
    // text unformatted instead of failing. Doubled braces become single ones, and a null message
    // is written as an empty one.
    const Case cases[] = {
        {"2 of 5", [] { QuarloLogger::DebugFormat("{0} of {1}", 2, 5); }},
        {"{0} stays", [] { QuarloLogger::Debug("{0} stays"); }},
        {"{1} unformatted", [] { QuarloLogger::WarnFormat("{1} unformatted", 1); }},
        {"{0 broken", [] { QuarloLogger::WarnFormat("{0 broken", 1); }},
        {"  ", [] { QuarloLogger::WarnFormat("  ", 1); }},
        {"True/1.5/c/text/LOUD/-3/07",
         [] {
             // A bool is written as True with a capital letter, and D2 pads 7 with a zero to 07.
             QuarloLogger::ErrorFormat("{0}/{1}/{2}/{3}/{4}/{5}/{6:D2}", true, 1.5, 'c',
                                       std::string("text"), Loud{}, int64_t{-3}, 7);
         }},
        {"{literal} 4", [] { QuarloLogger::Log("{{literal}} {0}", LoggingLevel::Info, 4); }},
        {"", [] { QuarloLogger::Info(nullptr); }},
        {"", [] { QuarloLogger::Info(static_cast<const char*>(nullptr)); }},
        {"bad thing", [] { QuarloLogger::Error(std::runtime_error("bad thing")); }},
    };
    for (const Case& c : cases) {
        log.Clear();
        c.write();
        ASSERT_EQ(log.Lines().size(), 1u) << c.expected;
        const std::string& line = LastMessage();
        // Ends with the bracket that opens the caller, so anything left over between the message
        // and the caller fails the comparison too.
        const std::string prefix = "[14:03:27.512] " + c.expected + " [";
        EXPECT_EQ(line.substr(0, prefix.size()), prefix) << line;
    }
}

TEST_F(QuarloLoggerTest, FilteredLinesFormatNothing) {
    QuarloLogger::SetMinLoggingLevel(LoggingLevel::Error);
    int formatted = 0;
    // The level is checked before the arguments are turned into text, so a filtered line costs no
    // formatting. The Error line below then counts exactly 1, which also rules out formatting it
    // twice.
    QuarloLogger::DebugFormat("{0}", Counting{&formatted});
    QuarloLogger::WarnFormat("{0}", Counting{&formatted});
    EXPECT_EQ(formatted, 0);
    QuarloLogger::ErrorFormat("{0}", Counting{&formatted});
    EXPECT_EQ(formatted, 1);
}

TEST_F(QuarloLoggerTest, LinesOfOneFrameCarryTheTimeOfItsFirstLine) {
    QuarloLogger::Info("first");
    // The wall time moves but the frame does not, so the second line still shows .512. After
    // ++frame the time is read again: 512 + 37 = 549, and even a whole hour later in that frame it
    // stays .549.
    now += 37ms;
    QuarloLogger::Info("second");
    // The time, its brackets and the space behind it are 15 characters.
    EXPECT_EQ(log.Lines()[1].message.substr(0, 15), "[14:03:27.512] ");
    ++frame;
    QuarloLogger::Info("next frame");
    EXPECT_EQ(log.Lines()[2].message.substr(0, 15), "[14:03:27.549] ");
    now += 1h;
    QuarloLogger::Info("same frame");
    EXPECT_EQ(log.Lines()[3].message.substr(0, 15), "[14:03:27.549] ");
}

TEST_F(QuarloLoggerTest, WithoutAFrameLoopEveryLineTakesAFreshTime) {
    // An empty frame number means there is no frame to tie a time to, so each line reads the
    // clock: 512, then 512 + 250 = 762.
    QuarloLogger::SetClock([] { return std::optional<int64_t>(); }, [this] { return now; });
    QuarloLogger::Info("a");
    now += 250ms;
    QuarloLogger::Info("b");
    EXPECT_EQ(log.Lines()[0].message.substr(0, 15), "[14:03:27.512] ");
    EXPECT_EQ(log.Lines()[1].message.substr(0, 15), "[14:03:27.762] ");
}

TEST_F(QuarloLoggerTest, OnLogGetsTheBareMessageAndLevel) {
    std::vector<std::pair<std::string, LoggingLevel>> seen;
    // Receives the formatted message without time and caller, and is not called for a line that
    // the filter drops.
    QuarloLogger::OnLog = [&](const std::string& text, LoggingLevel level) {
        seen.emplace_back(text, level);
    };
    QuarloLogger::WarnFormat("{0} left", 3);
    QuarloLogger::SetMinLoggingLevel(LoggingLevel::Error);
    QuarloLogger::Warn("dropped");
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].first, "3 left");
    EXPECT_EQ(seen[0].second, LoggingLevel::Warn);
}

TEST_F(QuarloLoggerTest, LinesFromOtherThreadsWaitForTheMainThread) {
    std::thread worker([] {
        QuarloLogger::DebugFormat("from {0}", "worker");
        QuarloLogger::Detailed("second");
    });
    // Both lines are finished before the check below, so an empty recorder shows that they wait
    // and not that the worker was slow.
    worker.join();
    EXPECT_TRUE(log.Lines().empty());
    // Frame and time change between the calls and the drain. The lines then show 512 + 5 = 517,
    // the time at which they are written rather than the time of the call.
    frame = 2;
    now += 5ms;
    engine::MainThread::Drain();
    ASSERT_EQ(log.Lines().size(), 2u);
    // 26 characters are the 15 of the time and the 11 of the message. The order of the two calls
    // is kept.
    EXPECT_EQ(log.Lines()[0].message.substr(0, 26), "[14:03:27.517] from worker");
    EXPECT_EQ(log.Lines()[1].message.substr(0, 22), "[14:03:27.517] second ");
}

TEST_F(QuarloLoggerTest, CallSitesNameTheirCallersFromEveryThread) {
    std::vector<std::thread> workers;
    for (int t = 0; t < 4; ++t) {
        workers.emplace_back([] {
            for (int i = 0; i < 25; ++i) {
                // The same call sites run on four threads at once, and FreeFunction on the main
                // thread as well, so a caller name must come out whole whichever thread gets there
                // first.
                QuarloSocketServerManager().Reconnect();
                FreeFunction();
            }
        });
    }
    for (std::thread& worker : workers)
        worker.join();
    FreeFunction();
    engine::MainThread::Drain();
    // 4 threads with 25 rounds of 2 lines make 200, plus the one from the main thread. The order
    // between threads is open, so each line is just matched against the two possible texts.
    ASSERT_EQ(log.Lines().size(), 201u);
    const std::string retryLine =
        "] retry " + LoggedCaller("QuarloSocketServerManager", "Reconnect", true);
    for (const auto& line : log.Lines()) {
        const std::string& text = line.message;
        const bool retry = text.find(retryLine) != std::string::npos;
        const bool free = text.find("] free [FreeFunction]") != std::string::npos;
        EXPECT_TRUE(retry || free) << text;
    }
}

TEST_F(QuarloLoggerTest, ALineWrittenWhileALineIsWrittenKeepsBothTexts) {
    std::vector<std::string> seen;
    QuarloLogger::OnLog = [&](const std::string& text, LoggingLevel) { seen.push_back(text); };
    bool nested = false;
    auto id =
        engine::Log::OnMessage().Add([&](const std::string&, const std::string&, engine::LogType) {
            // The exchange returns the old value, so just the first message writes an inner line;
            // without the guard, an inner line that came back to this handler could go on without
            // end.
            if (!std::exchange(nested, true))
                QuarloLogger::WarnFormat("inner {0}", 1);
        });
    QuarloLogger::WarnFormat("outer {0}", 2);
    // The handler refers to locals of this test and must not stay registered after it.
    engine::Log::OnMessage().Remove(id);
    // The inner call is complete before the outer one reports to OnLog, hence this order. The
    // outer text must not be overwritten by the formatting in between.
    EXPECT_EQ(seen, (std::vector<std::string>{"inner 1", "outer 2"}));
    // The inner line reaches OnLog but adds no recorded line.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(
        LastMessage(),
        "[14:03:27.512] outer 2 " +
            LoggedCaller("QuarloLoggerTest_ALineWrittenWhileALineIsWrittenKeepsBothTexts_Test",
                         "TestBody"));
}

TEST(QuarloLoggerCallerTest, CallerOfCompilerFunctionNames) {
    struct Case {
        const char* functionName;
        // Empty where the function belongs to no class.
        const char* type;
        const char* method;
    };
    // Return type, parameters, outer namespaces, template arguments, a trailing const and the
    // lambda part all have to go, leaving the last two names. The spaces, commas and colons inside
    // std::map<int, int> must not be taken for the start of the name, and operator() keeps its own
    // parentheses. An unnamed namespace does not count as a type.
    const Case cases[] = {
        {"void QuarloSocketServerManager::Disconnect()", "QuarloSocketServerManager", "Disconnect"},
        {"static void ns::inner::Foo::Bar(int, const std::string&)", "Foo", "Bar"},
        {"int Foo::Get() const", "Foo", "Get"},
        {"Foo::Foo()", "Foo", "Foo"},
        {"Foo::Run()::<lambda()>", "Foo", "Run"},
        {"void Holder<T>::Put() [with T = int]", "Holder", "Put"},
        {"std::map<int, int> Foo::Map(std::map<int, int>)", "Foo", "Map"},
        {"void Foo::operator()()", "Foo", "operator()"},
        {"void Free()", "", "Free"},
        {"void {anonymous}::Free()", "", "Free"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        const QuarloLogger::Caller caller = QuarloLogger::CallerOf(c.functionName);
        EXPECT_EQ(caller.type, c.type) << c.functionName;
        EXPECT_EQ(caller.method, c.method) << c.functionName;
    }
}

// The level file in a temporary data folder.
class QuarloLoggerPersistenceTest : public testing::Test {
protected:
    void SetUp() override {
        // Process id and test name keep runs that go on side by side out of each other's folder.
        dir = std::filesystem::temp_directory_path() /
              ("quarlo-logger-" + std::to_string(::getpid()) + "-" +
               testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an aborted run with the same name may have left, since a stray level file
        // would change the result.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        // From here on the level file is looked up in this folder and not in the user's real data.
        engine::Paths::SetPersistentData(dir);
    }
    void TearDown() override {
        // The path is reset before the folder goes, so nothing is left pointing at a deleted one.
        engine::Paths::ResetOverrides();
        std::filesystem::remove_all(dir);
        QuarloLogger::SetMinLoggingLevel(LoggingLevel::Info);
    }
    void WriteLevelFile(const std::string& text) {
        // The unnamed stream is closed at the end of this statement, so the file is complete when
        // the logger reads it.
        std::ofstream(dir / "QuarloLoggerConfig.json") << text;
    }

    std::filesystem::path dir;
};

TEST_F(QuarloLoggerPersistenceTest, LevelFilePresentAbsentOrMalformed) {
    EXPECT_EQ(QuarloLoggerPersistence::ConfigFilePath(), dir / "QuarloLoggerConfig.json");
    struct Case {
        const char* content;  // null: no file
        LoggingLevel level;
        bool warns;
    };
    // No file is normal and gives Info silently. A file that cannot be used gives Info with one
    // warning: broken or empty JSON, an array, a text, a fraction, or a number outside the levels
    // such as 42 or -1. Numbers follow the order of the levels, so 1 is Debug and 6 is Off.
    const Case cases[] = {
        {nullptr, LoggingLevel::Info, false},
        {R"({"LoggingLevel":1})", LoggingLevel::Debug, false},
        {R"({"LoggingLevel":4})", LoggingLevel::Error, false},
        {R"({"LoggingLevel":6})", LoggingLevel::Off, false},
        {R"({"Other":3})", LoggingLevel::Detailed, false},  // a missing member reads as 0
        {R"({"LoggingLevel":)", LoggingLevel::Info, true},
        {"", LoggingLevel::Info, true},
        {"[4]", LoggingLevel::Info, true},
        {R"({"LoggingLevel":"Debug"})", LoggingLevel::Info, true},
        {R"({"LoggingLevel":42})", LoggingLevel::Info, true},
        {R"({"LoggingLevel":-1})", LoggingLevel::Info, true},
        {R"({"LoggingLevel":2.5})", LoggingLevel::Info, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content ? c.content : "(no file)");
        // Removed for each case, so that a case without a file does not read the one before it.
        std::filesystem::remove(dir / "QuarloLoggerConfig.json");
        if (c.content)
            WriteLevelFile(c.content);
        // Made anew for each case, so that Count sees the warnings of this read alone.
        LogRecorder log;
        EXPECT_EQ(QuarloLoggerPersistence::GetPersistentLoggingLevel(), c.level);
        EXPECT_EQ(log.Count(engine::LogType::Warning), c.warns ? 1u : 0u);
    }
}

TEST_F(QuarloLoggerPersistenceTest, ErrorLevelFromTheFileLetsOnlyErrorsThrough) {
    WriteLevelFile(R"({"LoggingLevel":4})");
    // Reading the file just returns a level; it takes effect when it is handed to the logger here.
    QuarloLogger::SetMinLoggingLevel(QuarloLoggerPersistence::GetPersistentLoggingLevel());
    LogRecorder log;
    QuarloLogger::Info("info");
    QuarloLogger::Warn("warn");
    QuarloLogger::Error("error");
    QuarloLogger::Fatal("fatal");
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_TRUE(log.Contains("error"));
    EXPECT_TRUE(log.Contains("fatal"));
}

}  // namespace

// Engine lines, once routed, take the game's format and level filter, so the
// console and bug reports read one format; unrouted they stay as they were.
class EngineLogRouteTest : public QuarloLoggerTest {
protected:
    void SetUp() override {
        QuarloLoggerTest::SetUp();
        // Raises the Detailed set by the base fixture, so that an engine Debug line has a filter
        // to fail.
        QuarloLogger::SetMinLoggingLevel(LoggingLevel::Info);
    }
    void TearDown() override {
        // Routing is switched off first, while the test clock is still in place, so later tests
        // get plain engine lines again.
        QuarloLogger::RouteEngineLog(false);
        QuarloLoggerTest::TearDown();
    }
};

TEST_F(EngineLogRouteTest, AFailingSubscriberOfTheGuardedInvokeIsALoggerErrorLine) {
    QuarloLogger::RouteEngineLog(true);
    engine::Event<> event;
    bool laterRan = false;
    // Added before the other subscriber, so laterRan can be true just if Invoke catches the
    // exception and goes on.
    event.Add([] { throw std::runtime_error("boom"); });
    event.Add([&] { laterRan = true; });
    event.Invoke();

    EXPECT_TRUE(laterRan);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].type, engine::LogType::Error);
    const std::string& line = log.Lines()[0].message;
    // rfind with position 0 looks at the very start alone, so a result of 0 means that the line
    // begins with this text.
    EXPECT_EQ(line.rfind("[14:03:27.512] Exception when invoking Action. Exception: ", 0), 0u)
        << line;
    EXPECT_NE(line.find("boom"), std::string::npos) << line;
    // Named after the engine function that caught it, in the logger's form.
    EXPECT_TRUE(std::regex_search(
        line, std::regex(LoggerNamesTypes() ? R"( \[\w+:\w+\]$)" : R"( \[\w+\]$)")))
        << line;
}

TEST_F(EngineLogRouteTest, EngineLinesMapToLevelsAndFollowTheFilter) {
    QuarloLogger::RouteEngineLog(true);
    engine::Log::Info("plain");
    engine::Log::Warn("careful");
    engine::Log::Debug("hidden below Info");
    // The logger has no level for exceptions, so the line arrives as Error, and the stack trace
    // follows the message on a new line, ahead of the caller.
    engine::Log::Write(engine::LogType::Exception, "thrown", "at somewhere");

    // Four lines were sent; the Debug one is below Info and is dropped.
    ASSERT_EQ(log.Lines().size(), 3u);
    EXPECT_EQ(log.Lines()[0].type, engine::LogType::Log);
    EXPECT_EQ(log.Lines()[0].message.rfind("[14:03:27.512] plain [", 0), 0u);
    EXPECT_EQ(log.Lines()[1].type, engine::LogType::Warning);
    EXPECT_EQ(log.Lines()[1].message.rfind("[14:03:27.512] careful [", 0), 0u);
    EXPECT_EQ(log.Lines()[2].type, engine::LogType::Error);
    EXPECT_EQ(log.Lines()[2].message.rfind("[14:03:27.512] thrown\nat somewhere [", 0), 0u);

    // The filter is asked for each line, so raising it works on routing that is already on, and
    // the count stays at 3.
    QuarloLogger::SetMinLoggingLevel(LoggingLevel::Error);
    engine::Log::Warn("filtered");
    EXPECT_EQ(log.Lines().size(), 3u);
}

TEST_F(EngineLogRouteTest, UnroutedEngineLinesStayAsTheyAre) {
    // Switched on and off again, to show that the engine's own output really comes back, with no
    // time and no caller added.
    QuarloLogger::RouteEngineLog(true);
    QuarloLogger::RouteEngineLog(false);
    engine::Log::Warn("as is");
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].message, "as is");
}

// The terminal's level picks what the console prints of the written lines;
// the minimum level, and so what is written at all, stays as it was.
TEST_F(QuarloLoggerTest, TheConsoleLevelChoosesTheTerminalsLinesAndLeavesTheMinimum) {
    struct Case {
        LoggingLevel level;
        // The lowest engine type that the console still prints.
        engine::LogType consoleFrom;
    };
    const Case cases[] = {
        {LoggingLevel::Detailed, engine::LogType::Log},
        {LoggingLevel::Debug, engine::LogType::Log},
        {LoggingLevel::Info, engine::LogType::Log},
        {LoggingLevel::Warn, engine::LogType::Warning},
        {LoggingLevel::Error, engine::LogType::Error},
        {LoggingLevel::Fatal, engine::LogType::Error},
        // Even Off: a failing run still says why on the terminal.
        {LoggingLevel::Off, engine::LogType::Error},
    };
    for (const Case& c : cases) {
        QuarloLogConsole::SetLevel(c.level);
        EXPECT_EQ(engine::LogConsole::Minimum(), c.consoleFrom) << static_cast<int>(c.level);
        // Still the value from SetUp, so choosing what the terminal shows takes nothing away from
        // the recorder or the log queue.
        EXPECT_EQ(QuarloLogger::MinLogLevel(), LoggingLevel::Detailed);
    }
    // The base TearDown does not touch the console level, so it is put back here.
    QuarloLogConsole::SetLevel(LoggingLevel::Info);
}
