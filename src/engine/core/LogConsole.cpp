/*
 * Keeps the lowest type the console prints in one process-wide atomic; it stands alone, so relaxed
 * order is enough.
 */
#include "engine/core/LogConsole.h"

#include <algorithm>
#include <atomic>

namespace engine {

namespace {

std::atomic<LogType> g_minimum{LogType::Log};

}  // namespace

void LogConsole::SetMinimum(LogType minimum) {
    // Assert and Exception rank above Error, so min lowers them to Error.
    g_minimum.store(std::min(minimum, LogType::Error), std::memory_order_relaxed);
}

LogType LogConsole::Minimum() {
    return g_minimum.load(std::memory_order_relaxed);
}

bool LogConsole::Shows(LogType type) {
    return Log::Verbose() || type >= Minimum();
}

}  // namespace engine
