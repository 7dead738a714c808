#include "engine/core/Log.h"

#include <atomic>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <mutex>

#include "engine/core/MainThread.h"
#include "engine/events/Event.h"

namespace engine {

namespace {

std::mutex g_sinkMutex;
std::ofstream g_file;
std::atomic<bool> g_verbose{false};
std::atomic<Log::Route> g_route{nullptr};

// Raising happens on the main thread only; thread_local keeps a stray raise
// elsewhere from seeing the main thread's state.
thread_local bool t_raising = false;
thread_local bool t_debugLine = false;

const char* TypeName(LogType type, bool debug) {
    if (debug)
        return "Debug";
    switch (type) {
        case LogType::Log:
            return "Log";
        case LogType::Warning:
            return "Warning";
        case LogType::Error:
            return "Error";
        case LogType::Assert:
            return "Assert";
        case LogType::Exception:
            return "Exception";
    }
    return "Log";
}

void PrintToSinks(LogType type, std::string_view message, std::string_view stackTrace, bool debug) {
    if (debug && !g_verbose.load())
        return;
    std::string line = TypeName(type, debug);
    line += ": ";
    line += message;
    if (!stackTrace.empty()) {
        line += "\n";
        line += stackTrace;
    }
    line += "\n";
    std::lock_guard lock(g_sinkMutex);
    std::cerr << line << std::flush;
    if (g_file.is_open())
        g_file << line << std::flush;
}

void Raise(LogType type, const std::string& message, const std::string& stackTrace, bool debug) {
    if (t_raising)
        return;  // written by a subscriber: printed, not raised again
    struct Scope {
        explicit Scope(bool debug) { t_raising = true, t_debugLine = debug; }
        ~Scope() { t_raising = false, t_debugLine = false; }
    } scope(debug);
    Log::OnMessage().Invoke(message, stackTrace, type);
}

void WriteLine(LogType type, std::string_view message, std::string_view stackTrace, bool debug) {
    PrintToSinks(type, message, stackTrace, debug);
    if (MainThread::IsMainThread()) {
        Raise(type, std::string(message), std::string(stackTrace), debug);
        return;
    }
    MainThread::Post(
        [type, debug, message = std::string(message), stackTrace = std::string(stackTrace)] {
            Raise(type, message, stackTrace, debug);
        });
}

}  // namespace

void Log::Write(LogType type, std::string_view message, std::string_view stackTrace,
                SourceLocation where) {
    if (Route route = g_route.load(std::memory_order_acquire)) {
        route(type, message, stackTrace, false, where);
        return;
    }
    WriteLine(type, message, stackTrace, false);
}

void Log::Debug(std::string_view message, SourceLocation where) {
    if (Route route = g_route.load(std::memory_order_acquire)) {
        route(LogType::Log, message, "", true, where);
        return;
    }
    WriteLine(LogType::Log, message, "", true);
}

void Log::SetRoute(Route route) {
    g_route.store(route, std::memory_order_release);
}

Log::Route Log::CurrentRoute() {
    return g_route.load(std::memory_order_acquire);
}

void Log::WriteUnrouted(LogType type, std::string_view message, std::string_view stackTrace,
                        bool debug) {
    WriteLine(type, message, stackTrace, debug);
}

Log::MessageEvent& Log::OnMessage() {
    // Never destroyed: lines may still be written while statics are torn down.
    static MessageEvent* event = new MessageEvent();
    return *event;
}

bool Log::IsDebugLine() {
    return t_debugLine;
}

void Log::SetVerbose(bool verbose) {
    g_verbose = verbose;
}

bool Log::Verbose() {
    return g_verbose.load();
}

bool Log::SetFile(const std::string& path) {
    {
        std::lock_guard lock(g_sinkMutex);
        if (g_file.is_open())
            g_file.close();
        g_file.clear();
        if (path.empty())
            return true;
        g_file.open(path, std::ios::out | std::ios::app);
        if (g_file.is_open())
            return true;
    }
    Error("Log file could not be opened: " + path);
    return false;
}

}  // namespace engine
