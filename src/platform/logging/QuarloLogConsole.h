#pragma once

#include "platform/logging/LoggingLevel.h"

// What the terminal shows of the lines the logger writes, by the game's
// levels: a run's terminal can be quieter than its log, whose file keeps
// every written line (engine::LogConsole). It never changes which lines are
// written at all: that is QuarloLogger's minimum level.
class QuarloLogConsole {
public:
    QuarloLogConsole() = delete;

    // Lines at level and above show: Detailed, Debug and Info show every
    // written line, Warn warnings and errors, Error, Fatal and Off errors
    // only (errors always show). Any thread.
    static void SetLevel(LoggingLevel level);
};
