#pragma once

#include <cstdlib>
#include <iostream>

#include "platform/logging/LoggingLevel.h"
#include "platform/logging/QuarloLogger.h"

// What the harnesses over the game's readers share.
namespace fuzz {

// A broken property of the result: libFuzzer keeps the input as a crash.
inline void Check(bool condition) {
    if (!condition)
        std::abort();
}

// Refused input would be logged by the thousand a second and bury
// libFuzzer's own lines: the game's logger drops every level, and the
// engine's sink, which prints to std::cerr, gets a stream without a buffer.
// libFuzzer and the sanitizers write to the file descriptor, so their
// reports still come through.
inline void SilenceGameLogs() {
    QuarloLogger::SetMinLoggingLevel(LoggingLevel::Off);
    std::cerr.rdbuf(nullptr);
}

}  // namespace fuzz
