#include "engine/core/Log.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <iterator>
#include <mutex>

#include "engine/core/LogConsole.h"
#include "engine/core/MainThread.h"
#include "engine/core/World.h"
#include "engine/core/WorldSystem.h"
#include "engine/events/Event.h"

namespace engine {

namespace {

// Printed lines wait here until the end of the frame, so that a frame's lines
// cost one write per sink. Fixed arrays rather than strings: the crash
// handler reads them without locking or allocating. The console and the file
// hold back lines of their own, since the console may show fewer.
constexpr size_t kPendingCapacity = 64 * 1024;
struct Pending {
    char data[kPendingCapacity];
    std::atomic<size_t> size{0};
};
Pending g_consolePending;
Pending g_filePending;

std::mutex g_sinkMutex;  // guards the pending lines and the file descriptor's changes
std::atomic<int> g_fileFd{-1};
std::atomic<bool> g_verbose{false};
std::atomic<Log::Route> g_route{nullptr};
std::atomic<Log::Keeper> g_keeper{nullptr};
// Lines are held back only while a world's flush system is alive to write
// them at the end of its frame, and never once the process is exiting.
std::atomic<bool> g_buffering{false};
std::atomic<bool> g_exiting{false};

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

bool IsUrgent(LogType type) {
    return type == LogType::Error || type == LogType::Assert || type == LogType::Exception;
}

// Async-signal-safe: write(2) only.
void WriteAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
}

// std::cerr rather than fd 2, so that a program that silences std::cerr
// silences the log too; one call per batch.
void WriteToConsoleLocked(const char* data, size_t size) {
    if (size == 0)
        return;
    std::cerr.write(data, static_cast<std::streamsize>(size));
    std::cerr.flush();
}

void WriteToFileLocked(const char* data, size_t size) {
    const int fd = g_fileFd.load(std::memory_order_relaxed);
    if (fd >= 0 && size > 0)
        WriteAll(fd, data, size);
}

void FlushLocked() {
    WriteToConsoleLocked(g_consolePending.data, g_consolePending.size.load());
    g_consolePending.size.store(0, std::memory_order_release);
    WriteToFileLocked(g_filePending.data, g_filePending.size.load());
    g_filePending.size.store(0, std::memory_order_release);
}

void FlushPending() {
    std::lock_guard lock(g_sinkMutex);
    FlushLocked();
}

// Fatal signals: what is pending is written before the process dies, then
// the earlier action (the default one, or a sanitizer's) takes the signal.
constexpr int kFatalSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};
struct sigaction g_previous[std::size(kFatalSignals)];

void OnFatalSignal(int signal) {
    const size_t consoleSize = g_consolePending.size.exchange(0, std::memory_order_acq_rel);
    if (consoleSize > 0)
        WriteAll(STDERR_FILENO, g_consolePending.data, consoleSize);
    const size_t fileSize = g_filePending.size.exchange(0, std::memory_order_acq_rel);
    const int fd = g_fileFd.load(std::memory_order_relaxed);
    if (fileSize > 0 && fd >= 0)
        WriteAll(fd, g_filePending.data, fileSize);
    for (size_t i = 0; i < std::size(kFatalSignals); ++i) {
        if (kFatalSignals[i] == signal)
            sigaction(signal, &g_previous[i], nullptr);
    }
    raise(signal);  // delivered when the handler returns, under the restored action
}

void OnExit() {
    g_exiting.store(true);
    g_buffering.store(false);
    FlushPending();
}

void InstallFlushAtExitAndCrash() {
    static const bool installed = [] {
        std::atexit(OnExit);
        for (size_t i = 0; i < std::size(kFatalSignals); ++i) {
            struct sigaction action {};
            action.sa_handler = OnFatalSignal;
            sigemptyset(&action.sa_mask);
            action.sa_flags = SA_RESETHAND;
            sigaction(kFatalSignals[i], &action, &g_previous[i]);
        }
        return true;
    }();
    (void)installed;
}

// Writes the pending lines at the end of every frame of its world (and when
// the world ends). Created by the first line printed on the main thread
// while a world is current.
class LogFlushSystem final : public WorldSystem {
public:
    LogFlushSystem() : m_world(&World::Current()) { InstallFlushAtExitAndCrash(); }
    ~LogFlushSystem() override {
        if (s_world == m_world) {
            s_world = nullptr;
            g_buffering.store(false);
        }
        FlushPending();
    }
    void OnPhase(FramePhase phase) override {
        if (phase == FramePhase::Render)
            FlushPending();
    }
    void OnShutdown() override { FlushPending(); }
    int PhaseOrder() const override { return 1000000; }  // after every other system's lines

    // The world whose system holds lines back; main thread.
    static inline World* s_world = nullptr;

private:
    World* m_world;
};

// Main thread.
void EnsureFlushSystem() {
    if (!World::HasCurrent())
        return;
    World& world = World::Current();
    if (LogFlushSystem::s_world == &world || world.IsTearingDown())
        return;
    world.System<LogFlushSystem>();
    LogFlushSystem::s_world = &world;
    g_buffering.store(!g_exiting.load());
}

// The size of a line as FormatLine writes it.
size_t LineSize(const char* name, std::string_view message, std::string_view stackTrace) {
    return std::strlen(name) + 2 + message.size() +
           (stackTrace.empty() ? 0 : stackTrace.size() + 1) + 1;
}

// "Type: message" and the stack trace on lines of their own, into `out`,
// which has room for LineSize.
void FormatLine(char* out, const char* name, std::string_view message,
                std::string_view stackTrace) {
    const size_t nameSize = std::strlen(name);
    std::memcpy(out, name, nameSize);
    out += nameSize;
    *out++ = ':';
    *out++ = ' ';
    std::memcpy(out, message.data(), message.size());
    out += message.size();
    if (!stackTrace.empty()) {
        *out++ = '\n';
        std::memcpy(out, stackTrace.data(), stackTrace.size());
        out += stackTrace.size();
    }
    *out = '\n';
}

// Adds a line to one sink's pending lines; a line larger than the buffer is
// written at once, after what it holds.
void AppendLocked(Pending& pending, void (*write)(const char*, size_t), const char* name,
                  std::string_view message, std::string_view stackTrace) {
    const size_t size = LineSize(name, message, stackTrace);
    size_t at = pending.size.load(std::memory_order_relaxed);
    if (at + size > kPendingCapacity) {
        write(pending.data, at);
        pending.size.store(0, std::memory_order_release);
        at = 0;
    }
    if (size > kPendingCapacity) {
        std::string line(size, '\0');
        FormatLine(line.data(), name, message, stackTrace);
        write(line.data(), line.size());
        return;
    }
    FormatLine(pending.data + at, name, message, stackTrace);
    pending.size.store(at + size, std::memory_order_release);
}

void PrintToSinks(LogType type, std::string_view message, std::string_view stackTrace, bool debug) {
    if (debug && !g_verbose.load(std::memory_order_relaxed))
        return;
    const bool toConsole = LogConsole::Shows(type);
    const bool toFile = g_fileFd.load(std::memory_order_relaxed) >= 0;
    if (!toConsole && !toFile)
        return;
    if (MainThread::IsMainThread())
        EnsureFlushSystem();
    const char* name = TypeName(type, debug);
    std::lock_guard lock(g_sinkMutex);
    if (toConsole)
        AppendLocked(g_consolePending, WriteToConsoleLocked, name, message, stackTrace);
    if (toFile)
        AppendLocked(g_filePending, WriteToFileLocked, name, message, stackTrace);
    if (IsUrgent(type) || !g_buffering.load(std::memory_order_relaxed))
        FlushLocked();
}

void Raise(LogType type, std::string& message, const std::string& stackTrace, bool debug) {
    if (t_raising)
        return;  // written by a subscriber: printed, not raised again
    {
        struct Scope {
            explicit Scope(bool debug) { t_raising = true, t_debugLine = debug; }
            ~Scope() { t_raising = false, t_debugLine = false; }
        } scope(debug);
        Log::OnMessage().Invoke(message, stackTrace, type);
    }
    if (Log::Keeper keeper = g_keeper.load(std::memory_order_acquire))
        keeper(type, std::move(message));
}

void WriteLine(LogType type, std::string&& message, std::string_view stackTrace, bool debug) {
    PrintToSinks(type, message, stackTrace, debug);
    if (MainThread::IsMainThread()) {
        Raise(type, message, std::string(stackTrace), debug);
        return;
    }
    MainThread::Post([type, debug, message = std::move(message),
                      stackTrace = std::string(stackTrace)]() mutable {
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
    WriteLine(type, std::string(message), stackTrace, false);
}

void Log::Debug(std::string_view message, SourceLocation where) {
    if (Route route = g_route.load(std::memory_order_acquire)) {
        route(LogType::Log, message, "", true, where);
        return;
    }
    WriteLine(LogType::Log, std::string(message), "", true);
}

void Log::SetRoute(Route route) {
    g_route.store(route, std::memory_order_release);
}

Log::Route Log::CurrentRoute() {
    return g_route.load(std::memory_order_acquire);
}

void Log::WriteUnrouted(LogType type, std::string_view message, std::string_view stackTrace,
                        bool debug) {
    WriteLine(type, std::string(message), stackTrace, debug);
}

void Log::WriteUnroutedOwned(LogType type, std::string&& message, std::string_view stackTrace,
                             bool debug) {
    WriteLine(type, std::move(message), stackTrace, debug);
}

void Log::Flush() {
    FlushPending();
}

void Log::SetKeeper(Keeper keeper) {
    g_keeper.store(keeper, std::memory_order_release);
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
        FlushLocked();  // what was printed so far belongs to the earlier file
        const int old = g_fileFd.exchange(-1);
        if (old >= 0)
            ::close(old);
        if (path.empty())
            return true;
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
        if (fd >= 0) {
            g_fileFd.store(fd);
            return true;
        }
    }
    Error("Log file could not be opened: " + path);
    return false;
}

}  // namespace engine
