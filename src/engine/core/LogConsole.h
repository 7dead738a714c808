#pragma once

#include "engine/core/Log.h"

namespace engine {

// How much of the log the console (stderr) shows. Log's sinks print every
// line to the file sink; the console prints only lines of the minimum type
// and above, in the order Log, Warning, Error, Assert, Exception, unless Log
// is in verbose mode, which shows every line there. The default, Log, shows
// all, which is what engine-only programs and tests get. Process-wide; any
// thread.
class LogConsole {
public:
    LogConsole() = delete;

    // A minimum above Error is taken as Error: errors always show, so that a
    // run that fails says why where it was started.
    static void SetMinimum(LogType minimum);
    static LogType Minimum();
    // Whether the console prints a line of this type now.
    static bool Shows(LogType type);
};

}  // namespace engine
