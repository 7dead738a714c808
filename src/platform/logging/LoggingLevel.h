#pragma once

#include <cstdint>

// The levels of QuarloLogger, lowest first. Lines below the minimum level are
// dropped; Off drops every line.
enum class LoggingLevel : int32_t {
    Detailed = 0,
    Debug = 1,
    Info = 2,
    Warn = 3,
    Error = 4,
    Fatal = 5,
    Off = 6,
};
