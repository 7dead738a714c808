#pragma once

#include <string>
#include <string_view>

namespace engine {

enum class LogType { Log, Warning, Error, Assert, Exception };

// The engine's log sink. Every line of the program goes through Write: the
// default sink prints to stderr (and optionally a file), and OnMessage lets
// the game's logger and test recorders follow the lines.
//
// Write may be called from any thread. On the main thread the line is raised
// at once; from other threads it is queued and raised in the next frame's post
// phase, in order.
class Log {
public:
    static void Write(LogType type, std::string_view message, std::string_view stackTrace = "");

    // Shorthands used by engine code.
    static void Debug(std::string_view message);
    static void Info(std::string_view message) { Write(LogType::Log, message); }
    static void Warn(std::string_view message) { Write(LogType::Warning, message); }
    static void Error(std::string_view message) { Write(LogType::Error, message); }
};

}  // namespace engine
