#pragma once

#include <charconv>
#include <chrono>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include "engine/core/SourceLocation.h"

#include "platform/logging/LoggingLevel.h"

// The game's logger: one call per line with a level. Lines below the minimum
// level are dropped before anything is formatted; the others are written to
// the engine's log (engine::Log::Write) as
//   "[HH:mm:ss.fff] message [Type:Method]"
// with the local time of the frame's first line and the calling class and
// method, taken from the call site ("[Method]" alone for a free function). Error and Fatal become
// error lines, Warn a warning, the rest plain lines.
//
//   QuarloLogger::Debug("Socket disconnecting...");
//   QuarloLogger::WarnFormat("{0} of {1} states", done, total);
//
// The minimum level is, at first use, the level file's
// (QuarloLoggerPersistence), else Info; SetMinLoggingLevel replaces it.
//
// A line is put together once on the main thread and handed to the engine's
// log, which keeps it for the bug-report queue without copying it; the
// caller's names are taken from each call site once. A call from another
// thread is filtered and formatted there and then posted to the main thread
// (engine::MainThread::Post); it is written in the next frame's post phase,
// with that frame's time.
class QuarloLogger {
public:
    QuarloLogger() = delete;

    // The message of a line and where it was written. Built implicitly from
    // any text (a null char pointer or nullptr reads as empty) or an
    // exception (its what()), capturing the caller's source location. It
    // refers to the caller's text, so it only lives as a call argument.
    class Message {
    public:
        template <typename T>
        requires std::convertible_to<const T&, std::string_view> Message(
            const T& text, engine::SourceLocation where = engine::SourceLocation::current())
            : m_text(text), m_where(where) {}
        Message(const char* text, engine::SourceLocation where = engine::SourceLocation::current())
            : m_text(text != nullptr ? std::string_view(text) : std::string_view()),
              m_where(where) {}
        Message(std::nullptr_t, engine::SourceLocation where = engine::SourceLocation::current())
            : m_where(where) {}
        Message(const std::exception& error,
                engine::SourceLocation where = engine::SourceLocation::current())
            : m_text(error.what()), m_where(where) {}

        std::string_view Text() const { return m_text; }
        const engine::SourceLocation& Where() const { return m_where; }

    private:
        std::string_view m_text;
        engine::SourceLocation m_where;
    };

    // Writes one line at level. With arguments and a message that is not
    // blank, the message is a format text with positional placeholders {0},
    // {1}, ... (see CompositeFormat); a format that does not match its
    // arguments is written unformatted. Arguments may be texts, numbers,
    // bools ("True"/"False"), enums (their number), exceptions, or anything
    // with operator<<.
    template <typename... A>
    static void Log(Message message, LoggingLevel level, const A&... args) {
        if (!IsEnabled(level))
            return;
        if constexpr (sizeof...(A) == 0) {
            Write(level, message.Text(), message.Where());
        } else {
            const std::string texts[] = {ArgumentText(args)...};
            WriteFormatted(level, message.Text(), texts, sizeof...(A), message.Where());
        }
    }

    static void Detailed(Message message) { Log(message, LoggingLevel::Detailed); }
    static void Debug(Message message) { Log(message, LoggingLevel::Debug); }
    static void Info(Message message) { Log(message, LoggingLevel::Info); }
    static void Warn(Message message) { Log(message, LoggingLevel::Warn); }
    static void Error(Message message) { Log(message, LoggingLevel::Error); }
    static void Fatal(Message message) { Log(message, LoggingLevel::Fatal); }

    template <typename... A>
    static void DebugFormat(Message format, const A&... args) {
        Log(format, LoggingLevel::Debug, args...);
    }
    template <typename... A>
    static void WarnFormat(Message format, const A&... args) {
        Log(format, LoggingLevel::Warn, args...);
    }
    template <typename... A>
    static void ErrorFormat(Message format, const A&... args) {
        Log(format, LoggingLevel::Error, args...);
    }

    // The minimum level; any thread.
    static LoggingLevel MinLogLevel();
    static void SetMinLoggingLevel(LoggingLevel level);

    // Whether a line at level would be written: level >= MinLogLevel and
    // MinLogLevel is not Off.
    static bool IsEnabled(LoggingLevel level);

    // Called after each written line with the message (without time and
    // caller) and its level, when set. Main thread.
    static inline std::function<void(const std::string&, LoggingLevel)> OnLog;

    // Where the time of a line comes from. frameNumber answers the current
    // frame's number, or nullopt when there is no world (then every line
    // takes a fresh time); localNow answers the local time on the UTC scale,
    // as engine::Clock gives it, and is read once per frame. The default
    // follows the current engine::World (its frame count and
    // Clock::FrameLocalNow), else the system clock. Main thread.
    using FrameNumberSource = std::function<std::optional<int64_t>()>;
    using TimeSource = std::function<std::chrono::system_clock::time_point()>;
    static void SetClock(FrameNumberSource frameNumber, TimeSource localNow);
    static void ResetClock();

    // Routes the engine's own lines (engine::Log, the guarded invoke of
    // engine::Event among them) through this logger, so that the console and
    // the bug-report queue see one line format with one level filter: a plain
    // engine line is Info, a debug line Debug, a warning Warn, an error,
    // assert or exception Error; the caller is the engine function that wrote
    // it. The app turns it on once the platform is up; off (the default)
    // leaves engine lines on the engine's sinks as they are.
    static void RouteEngineLog(bool on);

    // "Type" and "Method" of a compiler function name (source_location's
    // function_name()): "void ns::Foo::Bar(int) const" -> {"Foo", "Bar"}; a
    // lambda counts as its enclosing function; a free function has an empty
    // type. Parts that cannot be found are empty.
    struct Caller {
        std::string type;
        std::string method;
    };
    static Caller CallerOf(std::string_view functionName);

private:
    static void Write(LoggingLevel level, std::string_view text,
                      const engine::SourceLocation& where);
    static void WriteFormatted(LoggingLevel level, std::string_view format, const std::string* args,
                               std::size_t count, const engine::SourceLocation& where);

    template <typename T>
    static std::string ArgumentText(const T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            return value ? "True" : "False";
        } else if constexpr (std::is_same_v<T, const char*> || std::is_same_v<T, char*>) {
            return value != nullptr ? std::string(value) : std::string();
        } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            return std::string(std::string_view(value));
        } else if constexpr (std::is_same_v<T, char>) {
            return std::string(1, value);
        } else if constexpr (std::is_integral_v<T>) {
            return std::to_string(value);
        } else if constexpr (std::is_floating_point_v<T>) {
            char buffer[64];
            const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
            return std::string(buffer, result.ptr);
        } else if constexpr (std::is_enum_v<T>) {
            return std::to_string(static_cast<std::underlying_type_t<T>>(value));
        } else if constexpr (std::is_base_of_v<std::exception, T>) {
            return value.what();
        } else {
            std::ostringstream out;
            out << value;
            return out.str();
        }
    }
};
