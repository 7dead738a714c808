#pragma once

#include <exception>

#include "platform/logging/LoggingLevel.h"
#include "platform/logging/QuarloLogger.h"

// The card-game code's one log call, forwarded to QuarloLogger with the
// caller's type and method. Its levels fold onto the logger's: Error stays
// Error, with the error object as the format argument {0} (empty when there
// is none; a message without {0}, or with other braces such as JSON, is
// written as it stands); Warn stays Warn; every other level, Debug and Fatal
// among them, is written at Info and filtered like any Info line. Never
// throws.
//
//   DebugLogUtils::Log("task canceled " + name, LoggingLevel::Debug);
//   DebugLogUtils::Log("Failed to load the overlay: {0}", LoggingLevel::Error, &error);
class DebugLogUtils {
public:
    DebugLogUtils() = delete;

    static void Log(QuarloLogger::Message message, LoggingLevel level = LoggingLevel::Info,
                    const std::exception* exception = nullptr);
};
