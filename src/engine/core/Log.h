#pragma once

#include <string>
#include <string_view>

#include "engine/core/SourceLocation.h"

namespace engine {

enum class LogType { Log, Warning, Error, Assert, Exception };

// Declared here so that Log.h needs no events header (the Event template logs
// through Log); include "engine/events/Event.h" to subscribe to OnMessage.
template <typename... Args>
class Event;

// The engine's log sink. Every line of the program goes through Write: the
// default sinks print to stderr and, once SetFile was called, to a file; and
// OnMessage lets the game's logger and test recorders follow the lines.
//
// Write may be called from any thread; the sinks are serialised. While a
// world is current the printed lines are held in one buffer and written in
// one batch at the end of the frame (or when 64 KB are pending); an Error,
// Assert or Exception line writes the batch at once, and so do the world's
// end, Loop::Shutdown, the normal exit and a fatal signal (SIGSEGV, SIGABRT,
// SIGBUS, SIGFPE, SIGILL), so no printed line is lost. Without a world every
// line is written at once.
// OnMessage is raised on the main thread only: a line written there is raised
// before Write returns, a line written on another thread is queued through
// MainThread::Post and raised in the next frame's post phase, in write order.
//
// A line written by an OnMessage subscriber while it handles a line goes to
// the sinks but is not raised again, so a logging subscriber cannot recurse.
class Log {
public:
    using MessageEvent = Event<const std::string&, const std::string&, LogType>;

    // where names the caller for a route (SetRoute); the sinks ignore it.
    static void Write(LogType type, std::string_view message, std::string_view stackTrace = "",
                      SourceLocation where = SourceLocation::current());

    // Shorthands used by engine code. Debug writes a LogType::Log line that the
    // sinks print only in verbose mode; OnMessage raises it in any case, and
    // IsDebugLine() reads true while it is being raised.
    static void Debug(std::string_view message, SourceLocation where = SourceLocation::current());
    static void Info(std::string_view message, SourceLocation where = SourceLocation::current()) {
        Write(LogType::Log, message, "", where);
    }
    static void Warn(std::string_view message, SourceLocation where = SourceLocation::current()) {
        Write(LogType::Warning, message, "", where);
    }
    static void Error(std::string_view message, SourceLocation where = SourceLocation::current()) {
        Write(LogType::Error, message, "", where);
    }

    // A route takes every line written through Write and the shorthands
    // before the sinks see it, so that the game's logger can give the
    // engine's lines its own format and level filter; it passes them on with
    // WriteUnrouted. Null (the default) writes straight to the sinks, which
    // is what engine-only programs and tests get. Process-wide; any thread
    // may write while it is set, so the route must be safe to call from any
    // thread.
    using Route = void (*)(LogType type, std::string_view message, std::string_view stackTrace,
                           bool debug, const SourceLocation& where);
    static void SetRoute(Route route);
    static Route CurrentRoute();
    // Writes to the sinks and OnMessage whatever the route: for the route
    // itself and for lines already in their final form.
    static void WriteUnrouted(LogType type, std::string_view message,
                              std::string_view stackTrace = "", bool debug = false);
    // WriteUnrouted that takes the message's storage, so that the line is
    // handed to OnMessage and the keeper without another copy.
    static void WriteUnroutedOwned(LogType type, std::string&& message,
                                   std::string_view stackTrace = "", bool debug = false);

    // Writes what the sinks hold back now. Any thread.
    static void Flush();

    // Called on the main thread after OnMessage for every line it raised,
    // with the line's message to keep: the bug-report queue holds lines
    // without copying them. Null (the default) keeps nothing; one keeper
    // per process.
    using Keeper = void (*)(LogType type, std::string&& message);
    static void SetKeeper(Keeper keeper);

    // Raised with (message, stackTrace, type) for every line, on the main
    // thread. The event lives for the whole process.
    static MessageEvent& OnMessage();

    // True while OnMessage is raising a line written by Debug; false otherwise.
    static bool IsDebugLine();

    // Verbose mode prints Debug lines to the sinks too. Off by default.
    static void SetVerbose(bool verbose);
    static bool Verbose();

    // Appends every printed line to the file at path as well, replacing an
    // earlier file (which first gets the lines held back for it); an empty
    // path stops the file sink. Returns false (and
    // writes an Error line) when the file cannot be opened.
    static bool SetFile(const std::string& path);
};

}  // namespace engine
