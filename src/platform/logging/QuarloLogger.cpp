#include "platform/logging/QuarloLogger.h"

#include <atomic>
#include <cstdint>
#include <ctime>
#include <memory>
#include <mutex>
#include <span>
#include <unordered_map>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Text.h"
#include "engine/core/World.h"
#include "platform/logging/CompositeFormat.h"
#include "platform/logging/QuarloLoggerPersistence.h"

namespace {

std::optional<int64_t> CurrentWorldFrame() {
    if (!engine::World::HasCurrent())
        return std::nullopt;
    return engine::World::Current().Times().frameCount;
}

// Local time on the UTC scale, as the engine's clock gives it.
std::chrono::system_clock::time_point LocalNow() {
    if (engine::World::HasCurrent())
        return engine::Clock::FrameLocalNow();
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    if (localtime_r(&seconds, &local) == nullptr)
        return now;
    return now + std::chrono::seconds(local.tm_gmtoff);
}

struct LoggerState {
    // Read from any thread by the level test; everything else is main-thread.
    std::atomic<int32_t> minLevel{
        static_cast<int32_t>(QuarloLoggerPersistence::GetPersistentLoggingLevel())};
    int64_t lastFrame = -1;
    std::string timeString;
    QuarloLogger::FrameNumberSource frameNumber = CurrentWorldFrame;
    QuarloLogger::TimeSource localNow = LocalNow;
};

// Created at first use, which is when the level file is read.
LoggerState& State() {
    static LoggerState state;
    return state;
}

void FormatTime(std::chrono::system_clock::time_point localNow, std::string& out) {
    const auto now = std::chrono::floor<std::chrono::milliseconds>(localNow);
    const std::time_t seconds =
        std::chrono::system_clock::to_time_t(std::chrono::floor<std::chrono::seconds>(now));
    std::tm local{};
    gmtime_r(&seconds, &local);  // already local: read it as it stands
    const int64_t ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() %
        1000;
    char buffer[16];
    std::snprintf(buffer, sizeof(buffer), "%02d:%02d:%02d.%03d", local.tm_hour, local.tm_min,
                  local.tm_sec, static_cast<int>(ms < 0 ? ms + 1000 : ms));
    out.assign(buffer);
}

const std::string& TimeText(LoggerState& state) {
    const std::optional<int64_t> frame = state.frameNumber ? state.frameNumber() : std::nullopt;
    // A new world counts frames from the start again, so any other number is
    // a new frame.
    if (!frame || *frame != state.lastFrame || state.timeString.empty()) {
        if (frame)
            state.lastFrame = *frame;
        FormatTime(state.localNow ? state.localNow() : LocalNow(), state.timeString);
    }
    return state.timeString;
}

engine::LogType TypeOf(LoggingLevel level) {
    switch (level) {
        case LoggingLevel::Error:
        case LoggingLevel::Fatal:
            return engine::LogType::Error;
        case LoggingLevel::Warn:
            return engine::LogType::Warning;
        default:
            return engine::LogType::Log;
    }
}

// Function names are string literals, one per call site, so a name's
// pointer keys its caller: each call site's name is taken apart once. The
// process-wide table is locked; each thread keeps a small lock-free front of
// the callers it met last.
const QuarloLogger::Caller& SharedCallerOf(const char* functionName) {
    static std::mutex mutex;
    // Never destroyed: lines may be written while statics are torn down.
    static auto* callers =
        new std::unordered_map<const char*, std::unique_ptr<QuarloLogger::Caller>>();
    std::lock_guard lock(mutex);
    auto& caller = (*callers)[functionName];
    if (!caller)
        caller = std::make_unique<QuarloLogger::Caller>(QuarloLogger::CallerOf(functionName));
    return *caller;
}

struct CallerSlot {
    const char* key = nullptr;
    const QuarloLogger::Caller* caller = nullptr;
};
constexpr size_t kCallerSlots = 64;
thread_local CallerSlot t_callerSlots[kCallerSlots];

const QuarloLogger::Caller& CallerAt(const char* functionName) {
    CallerSlot& slot =
        t_callerSlots[(reinterpret_cast<uintptr_t>(functionName) >> 3) % kCallerSlots];
    if (slot.key != functionName || slot.caller == nullptr) {
        slot.caller = &SharedCallerOf(functionName);
        slot.key = functionName;
    }
    return *slot.caller;
}

// Main thread: puts the line together once and hands it to the engine's log.
void WriteLine(LoggingLevel level, std::string_view text, const QuarloLogger::Caller& caller) {
    LoggerState& state = State();
    const std::string& time = TimeText(state);
    std::string line;
    line.reserve(time.size() + text.size() + caller.type.size() + caller.method.size() + 6);
    line += '[';
    line += time;
    line += "] ";
    line += text;
    line += " [";
    // A free function has no type: its name stands alone, not after a
    // bare colon.
    if (!caller.type.empty()) {
        line += caller.type;
        line += ':';
    }
    line += caller.method;
    line += ']';
    engine::Log::WriteUnroutedOwned(TypeOf(level), std::move(line));
    if (QuarloLogger::OnLog)
        QuarloLogger::OnLog(std::string(text), level);
}

void Dispatch(LoggingLevel level, std::string_view text, const engine::SourceLocation& where) {
    const QuarloLogger::Caller& caller = CallerAt(where.function_name());
    if (engine::MainThread::IsMainThread()) {
        WriteLine(level, text, caller);
        return;
    }
    engine::MainThread::Post(
        [level, text = std::string(text), caller = &caller] { WriteLine(level, text, *caller); });
}

// Index of the '(' that opens the parameter list, at angle depth 0;
// "operator()" is part of the name.
size_t ParameterListStart(std::string_view name) {
    int depth = 0;
    for (size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        if (c == '<')
            ++depth;
        if (c == '>' && depth > 0)
            --depth;
        if (c != '(' || depth != 0)
            continue;
        if (i >= 8 && name.substr(i - 8, 8) == "operator" && i + 1 < name.size() &&
            name[i + 1] == ')') {
            ++i;
            continue;
        }
        return i;
    }
    return name.size();
}

std::string_view WithoutTemplateArguments(std::string_view part) {
    const size_t angle = part.find('<');
    return angle == std::string_view::npos ? part : part.substr(0, angle);
}

LoggingLevel LevelOf(engine::LogType type, bool debug) {
    if (debug)
        return LoggingLevel::Debug;
    switch (type) {
        case engine::LogType::Log:
            return LoggingLevel::Info;
        case engine::LogType::Warning:
            return LoggingLevel::Warn;
        case engine::LogType::Error:
        case engine::LogType::Assert:
        case engine::LogType::Exception:
            return LoggingLevel::Error;
    }
    return LoggingLevel::Info;
}

void RouteToLogger(engine::LogType type, std::string_view message, std::string_view stackTrace,
                   bool debug, const engine::SourceLocation& where) {
    const LoggingLevel level = LevelOf(type, debug);
    if (!QuarloLogger::IsEnabled(level))
        return;
    std::string text(message);
    if (!stackTrace.empty()) {
        text += '\n';
        text += stackTrace;
    }
    Dispatch(level, text, where);
}

}  // namespace

void QuarloLogger::RouteEngineLog(bool on) {
    engine::Log::SetRoute(on ? &RouteToLogger : nullptr);
}

void QuarloLogger::Write(LoggingLevel level, std::string_view text,
                         const engine::SourceLocation& where) {
    Dispatch(level, text, where);
}

void QuarloLogger::WriteFormatted(LoggingLevel level, std::string_view format,
                                  const std::string* args, std::size_t count,
                                  const engine::SourceLocation& where) {
    if (engine::IsEmptyOrWhiteSpace(format)) {
        Dispatch(level, format, where);
        return;
    }
    // One buffer per thread keeps its capacity from line to line; a line
    // written while one is being written (by an OnMessage subscriber, say)
    // takes its own.
    thread_local std::string t_buffer;
    thread_local bool t_inUse = false;
    std::string own;
    std::string& formatted = t_inUse ? own : t_buffer;
    struct Use {
        bool outer;
        explicit Use(bool outer) : outer(outer) { t_inUse = true; }
        ~Use() {
            if (outer)
                t_inUse = false;
        }
    } use(&formatted == &t_buffer);
    formatted.clear();
    if (!CompositeFormat::FormatTo(formatted, format, std::span<const std::string>(args, count)))
        formatted.assign(format);
    Dispatch(level, formatted, where);
}

LoggingLevel QuarloLogger::MinLogLevel() {
    return static_cast<LoggingLevel>(State().minLevel.load(std::memory_order_relaxed));
}

void QuarloLogger::SetMinLoggingLevel(LoggingLevel level) {
    State().minLevel.store(static_cast<int32_t>(level), std::memory_order_relaxed);
}

bool QuarloLogger::IsEnabled(LoggingLevel level) {
    const LoggingLevel min = MinLogLevel();
    return min != LoggingLevel::Off && level >= min;
}

void QuarloLogger::SetClock(FrameNumberSource frameNumber, TimeSource localNow) {
    LoggerState& state = State();
    state.frameNumber = std::move(frameNumber);
    state.localNow = std::move(localNow);
    state.lastFrame = -1;
    state.timeString.clear();
}

void QuarloLogger::ResetClock() {
    SetClock(CurrentWorldFrame, LocalNow);
}

QuarloLogger::Caller QuarloLogger::CallerOf(std::string_view functionName) {
    std::string_view name = functionName;
    if (const size_t with = name.find(" [with "); with != std::string_view::npos) {
        name = name.substr(0, with);
    }
    name = name.substr(0, ParameterListStart(name));
    // Drop the return type and specifiers: the name starts after the last
    // blank outside template arguments.
    int depth = 0;
    size_t start = 0;
    for (size_t i = 0; i < name.size(); ++i) {
        if (name[i] == '<')
            ++depth;
        if (name[i] == '>' && depth > 0)
            --depth;
        if (name[i] == ' ' && depth == 0)
            start = i + 1;
    }
    name = name.substr(start);
    // Split the qualified name at "::" outside template arguments.
    std::string_view previous;
    std::string_view last = name;
    depth = 0;
    size_t partStart = 0;
    for (size_t i = 0; i + 1 < name.size(); ++i) {
        if (name[i] == '<')
            ++depth;
        if (name[i] == '>' && depth > 0)
            --depth;
        if (depth == 0 && name[i] == ':' && name[i + 1] == ':') {
            previous = name.substr(partStart, i - partStart);
            partStart = i + 2;
            last = name.substr(partStart);
            ++i;
        }
    }
    Caller caller;
    previous = WithoutTemplateArguments(previous);
    if (!previous.empty() && previous.front() != '{')
        caller.type = std::string(previous);
    caller.method = std::string(WithoutTemplateArguments(last));
    return caller;
}
