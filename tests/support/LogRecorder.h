#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/events/Event.h"

// Records every line raised by Log::OnMessage while it exists, so a test can
// assert what was logged. Lines written on other threads arrive once the
// main thread's queue is drained (MainThread::Drain or a frame step).
// Main thread only; not copyable (it is subscribed by its own address).
class LogRecorder {
public:
    struct Line {
        engine::LogType type = engine::LogType::Log;
        std::string message;
        std::string stackTrace;
        bool isDebug = false;  // written by Log::Debug
    };

    LogRecorder();
    ~LogRecorder();
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;

    const std::vector<Line>& Lines() const { return m_lines; }
    // Number of recorded lines of this type (Debug lines count as Log).
    std::size_t Count(engine::LogType type) const;
    // Whether any recorded message contains text.
    bool Contains(std::string_view text) const;
    // How many recorded lines contain text.
    std::size_t CountContaining(std::string_view text) const;
    void Clear() { m_lines.clear(); }

    // Adds a GoogleTest failure for every Error, Exception or Assert line whose
    // message contains none of the patterns (plain substrings).
    void ExpectNoErrorsExcept(const std::vector<std::string>& patterns = {}) const;

private:
    void OnMessage(const std::string& message, const std::string& stackTrace, engine::LogType type);

    std::vector<Line> m_lines;
};
