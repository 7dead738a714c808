#include "engine/core/Log.h"

#include <iostream>

namespace engine {

void Log::Write(LogType type, std::string_view message, std::string_view stackTrace) {
    static const char* names[] = {"Log", "Warning", "Error", "Assert", "Exception"};
    std::cerr << names[static_cast<int>(type)] << ": " << message;
    if (!stackTrace.empty()) std::cerr << "\n" << stackTrace;
    std::cerr << "\n";
}

void Log::Debug(std::string_view message) { Write(LogType::Log, message); }

}  // namespace engine
