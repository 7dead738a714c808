/*
 * Maps a log call onto the logger's Error, Warn or Info level, passing the text of an exception
 * along only for Error.
 */
#include "cardgame/messages/DebugLogUtils.h"

#include <string>

void DebugLogUtils::Log(QuarloLogger::Message message, LoggingLevel level,
                        const std::exception* exception) {
    switch (level) {
        case LoggingLevel::Error:
            // The format argument is passed even without an exception, as empty text, so that a
            // {0} in the message is still filled.
            QuarloLogger::Log(
                message, LoggingLevel::Error,
                exception != nullptr ? std::string(exception->what()) : std::string());
            return;
        case LoggingLevel::Warn:
            QuarloLogger::Log(message, LoggingLevel::Warn);
            return;
        default:
            QuarloLogger::Log(message, LoggingLevel::Info);
            return;
    }
}
