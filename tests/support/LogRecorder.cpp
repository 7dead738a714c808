/*
 * Collects log lines for tests by subscribing to the engine's log event for the object's lifetime.
 * Each raised line is appended to one list, which the counting and searching methods scan afresh
 * on each call. The final check turns unexpected error lines into test failures.
 */
#include "support/LogRecorder.h"

#include <gtest/gtest.h>

using engine::Log;
using engine::LogType;

namespace {

const char* TypeName(LogType type) {
    switch (type) {
        case LogType::Log:
            return "Log";
        case LogType::Warning:
            return "Warning";
        case LogType::Error:
            return "Error";
        case LogType::Assert:
            return "Assert";
        case LogType::Exception:
            return "Exception";
    }
    return "Log";
}

}  // namespace

LogRecorder::LogRecorder() {
    Log::OnMessage().Add(this, &LogRecorder::OnMessage);
}

LogRecorder::~LogRecorder() {
    // Must name the same object and method as the constructor's Add, or the log would keep calling
    // a destroyed recorder.
    Log::OnMessage().Remove(this, &LogRecorder::OnMessage);
}

void LogRecorder::OnMessage(const std::string& message, const std::string& stackTrace,
                            LogType type) {
    // The debug flag is not among the event's arguments, so it is read from Log while the line is
    // being delivered.
    m_lines.push_back(Line{type, message, stackTrace, Log::IsDebugLine()});
}

std::size_t LogRecorder::Count(LogType type) const {
    std::size_t n = 0;
    for (const auto& line : m_lines)
        n += line.type == type ? 1 : 0;
    return n;
}

// Case-sensitive substring search over messages only, not stack traces; an empty text matches any
// recorded line.
bool LogRecorder::Contains(std::string_view text) const {
    for (const auto& line : m_lines) {
        if (line.message.find(text) != std::string::npos)
            return true;
    }
    return false;
}

std::size_t LogRecorder::CountContaining(std::string_view text) const {
    std::size_t count = 0;
    for (const auto& line : m_lines) {
        if (line.message.find(text) != std::string::npos)
            ++count;
    }
    return count;
}

void LogRecorder::ExpectNoErrorsExcept(const std::vector<std::string>& patterns) const {
    for (const auto& line : m_lines) {
        if (line.type != LogType::Error && line.type != LogType::Exception &&
            line.type != LogType::Assert) {
            continue;
        }
        bool allowed = false;
        for (const auto& pattern : patterns) {
            if (line.message.find(pattern) != std::string::npos) {
                allowed = true;
                break;
            }
        }
        // ADD_FAILURE does not stop the loop, so one call reports each unexpected line.
        if (!allowed)
            ADD_FAILURE() << "Unexpected " << TypeName(line.type) << " line: " << line.message;
    }
}
