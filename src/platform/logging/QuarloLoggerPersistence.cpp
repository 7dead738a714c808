/*
 * Reads the logger's starting level from a small JSON file, checking presence, readability, shape,
 * type and range in turn, so that each failure ends in a usable level.
 */
#include "platform/logging/QuarloLoggerPersistence.h"

#include <string>
#include "engine/data/Json.h"

#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/Paths.h"

std::filesystem::path QuarloLoggerPersistence::ConfigFilePath() {
    return engine::Paths::PersistentData() / kConfigFileName;
}

LoggingLevel QuarloLoggerPersistence::GetPersistentLoggingLevel() {
    const std::filesystem::path path = ConfigFilePath();
    if (!engine::Files::Exists(path))
        return LoggingLevel::Info;
    auto unreadable = [&path](const std::string& why) {
        engine::Log::Warn("Ignoring the logging level file " + path.string() + ": " + why);
        return LoggingLevel::Info;
    };
    const std::optional<std::string> text = engine::Files::ReadText(path);
    if (!text)
        return unreadable("it cannot be read");
    // The false turns parse exceptions off: malformed text yields a value that is not an object,
    // which the next test rejects.
    const engine::Json config = engine::Json::parse(*text, nullptr, false);
    if (!config.is_object())
        return unreadable("it is not a JSON object");
    const auto member = config.find("LoggingLevel");
    // An object without the member gives the lowest level, so every line is written, unlike a
    // missing file, which gives Info.
    if (member == config.end())
        return LoggingLevel::Detailed;
    if (!member->is_number_integer())
        return unreadable("\"LoggingLevel\" is not a whole number");
    const int64_t level = member->get<int64_t>();
    // Compared as 64-bit before the cast, so 4294967297 is rejected rather than narrowed to 1.
    if (level < static_cast<int64_t>(LoggingLevel::Detailed) ||
        level > static_cast<int64_t>(LoggingLevel::Off)) {
        return unreadable("\"LoggingLevel\" " + std::to_string(level) + " is not a level");
    }
    return static_cast<LoggingLevel>(level);
}
