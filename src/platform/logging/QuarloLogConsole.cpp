#include "platform/logging/QuarloLogConsole.h"

#include "engine/core/LogConsole.h"

void QuarloLogConsole::SetLevel(LoggingLevel level) {
    // The logger writes Detailed, Debug and Info as plain lines, Warn as a
    // warning, Error and Fatal as errors.
    engine::LogConsole::SetMinimum(level <= LoggingLevel::Info   ? engine::LogType::Log
                                   : level == LoggingLevel::Warn ? engine::LogType::Warning
                                                                 : engine::LogType::Error);
}
