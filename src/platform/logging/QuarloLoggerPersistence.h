#pragma once

#include <filesystem>

#include "platform/logging/LoggingLevel.h"

// The level file that testers place on a device by hand to change what the
// logger writes before the configuration has loaded: "QuarloLoggerConfig.json"
// in the app's persistent data folder, a JSON object such as
// {"LoggingLevel":1} (the level's number; a missing member reads as
// Detailed). The program only reads it.
class QuarloLoggerPersistence {
public:
    QuarloLoggerPersistence() = delete;

    static constexpr const char* kConfigFileName = "QuarloLoggerConfig.json";

    // The level file's path in the current persistent data folder.
    static std::filesystem::path ConfigFilePath();

    // The level in the file, or Info when there is no file. A file that cannot
    // be read, is not a JSON object, or holds no level number from Detailed
    // (0) to Off (6) counts as absent: Info, with a Warn line on the engine's
    // log (not through QuarloLogger, which asks this while it starts). Any
    // thread.
    static LoggingLevel GetPersistentLoggingLevel();
};
